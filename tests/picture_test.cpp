// The picture of a verdict, through checker-picture: it parses as XML and
// renders with a real SVG renderer, the point and the failing segment stand
// where the transform puts them, the cap holds on a million segments, the
// segments drawn are the ones the README names, no text from the files reaches
// it, and checker-icpc's judgeimage.svg is the same picture.
#include "picture/segment_choice.h"
#include "tests/support/executables.h"
#include "tests/support/run_process.h"
#include "tests/support/task_fixtures.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_names.h"

#include <fstream>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace {

struct Drawn {
    ProcessResult run;
    std::string svg;
};

Drawn draw(const std::string& output, const std::string& answer) {
    TempDir dir;
    dir.write("input.txt", "\n");
    dir.write("output.txt", output);
    dir.write("ans.txt", answer);
    ProcessOptions options;
    options.workDir = dir.path();
    Drawn drawn;
    drawn.run = runProcess({executablePath("checker-picture"), "input.txt", "output.txt", "ans.txt", "v.svg"}, options);
    drawn.svg = dir.read("v.svg");
    return drawn;
}

bool parsesAsXml(const std::string& bytes) {
    xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "v.svg", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) return false;
    xmlFreeDoc(doc);
    return true;
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t found = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++found;
    return found;
}

TEST(Picture, ParsesAndRendersWithARealRenderer) {
    const Drawn drawn = draw(pointOutside, squareAnswer);
    ASSERT_EQ(drawn.run.exitStatus, 0);
    EXPECT_EQ(drawn.run.out, std::string("wrong answer ") + tooFarMessage + "\n");
    ASSERT_TRUE(parsesAsXml(drawn.svg));

    TempDir dir;
    dir.write("v.svg", drawn.svg);
    const ProcessResult rendered = runProcess({"/usr/bin/rsvg-convert", "-o", dir.pathOf("v.png"), dir.pathOf("v.svg")});
    ASSERT_TRUE(rendered.exited) << "rsvg-convert (librsvg2-bin) is needed: " << rendered.err;
    EXPECT_EQ(rendered.exitStatus, 0) << rendered.err;
    EXPECT_GT(dir.read("v.png").size(), 1000u);
}

// What a picture must hold, and must not, for one test.
struct PictureRow {
    std::string what;
    std::string output;
    std::string answer;
    std::vector<std::string> holds;
    std::vector<std::string> lacks;
    std::map<std::string, std::size_t> counts;
};

PRINTS_AS_WHAT(PictureRow)

const std::string line = "<&]]><svg onload=x>";
const std::string noPoint = "no point was judged against the segments";

const PictureRow pictureRows[] = {
    // The square's frame grows to hold the point (15, 5): 15 by 10 units at 48
    // canvas units each, centred on (7.5, 5) at the plot's centre (400, 370),
    // so x = 10 falls at 520 and y = 0 and 10 at 610 and 130. Segment 2 runs up
    // from (10, 0) to (10, 10): canvas y falls as world y rises, and its inner
    // side lies to its left, towards smaller x.
    {"point and failing segment stand where the transform puts them",
     pointOutside,
     squareAnswer,
     {"<text x=\"20\" y=\"28\" class=\"cap\">wrong answer</text>",
      "<circle class=\"pt\" cx=\"760.00\" cy=\"370.00\"",
      "<path class=\"f w\" d=\"M520.00 610.00L520.00 130.00\"/>",
      "<path class=\"in\" d=\"M520.00 610.00L520.00 130.00L513.00 130.00L513.00 610.00z\"/>",
      "largest signed distance 5.0000000000, given by segment 2",
      "the point fails 1 of 4 segments; 4 of 4 segments shown"},
     {},
     {{"<path class=\"f", 1}, {"<path class=\"s", 3}}},
    {"far point is an arrow at the edge",
     "inside\n1e12 5\n",
     squareAnswer,
     {"<path class=\"far\"", "point (1e+12, 5)"},
     {},
     {{"<circle", 0}}},
    // Extra output is told as a presentation error, in the picture too.
    {"extra output after a judged point", "inside\n5 5\nmore\n", squareAnswer,
     {"class=\"cap\">presentation error</text>", "the point fails 0 of 4 segments"}, {}, {}},
    {"caption alone for impossible", "Impossible\n", "Impossible\n", {"class=\"cap\">accepted</text>", noPoint}, {},
     {{"<path class=", 0}, {"<circle", 0}}},
    {"caption alone for a point that is not a number", "inside\nnan nan\n", squareAnswer,
     {"class=\"cap\">wrong answer</text>", noPoint}, {}, {{"<path class=", 0}, {"<circle", 0}}},
    {"caption alone for a malformed point", malformedPoint, squareAnswer,
     {"class=\"cap\">presentation error</text>", noPoint}, {}, {{"<path class=", 0}, {"<circle", 0}}},
    {"caption alone for a malformed answer", pointInside, malformedAnswer, {"class=\"cap\">fail</text>", noPoint}, {},
     {{"<path class=", 0}, {"<circle", 0}}},
    {"no text from the files reaches it", line + "\n5 5\n", line + "\n1\n0 0 10 0\n", {}, {"]]>", "onload"}, {}},
};

class Pictures : public testing::TestWithParam<PictureRow> {};

TEST_P(Pictures, HoldWhatTheVerdictShows) {
    const PictureRow& row = GetParam();
    const Drawn drawn = draw(row.output, row.answer);
    EXPECT_EQ(drawn.run.exitStatus, 0);
    for (const std::string& text : row.holds) EXPECT_NE(drawn.svg.find(text), std::string::npos) << text;
    for (const std::string& text : row.lacks) EXPECT_EQ(drawn.svg.find(text), std::string::npos) << text;
    for (const auto& [text, times] : row.counts) EXPECT_EQ(count(drawn.svg, text), times) << text;
    EXPECT_TRUE(parsesAsXml(drawn.svg));
}

INSTANTIATE_TEST_SUITE_P(Rows, Pictures, testing::ValuesIn(pictureRows), ROW_NAMES);

TEST(Picture, CapHoldsOnAMillionSegments) {
    // Half the segments face away from the point at the origin, so it fails them all.
    std::ostringstream answer;
    answer << "p\n1000000\n";
    for (int i = 0; i < 1000000; ++i) {
        const int r = 1000 + i % 5000;
        if (i % 2 == 0) answer << -r << ' ' << i % 977 << ' ' << -r << ' ' << 1000 + i % 977 << '\n';
        else answer << r << ' ' << -(i % 977) << ' ' << r << ' ' << 1000 + i % 977 << '\n';
    }
    const Drawn drawn = draw("p\n0 0\n", answer.str());
    ASSERT_EQ(drawn.run.exitStatus, 0);
    std::size_t drawnSegments = 0;
    for (const char* kind : {"<path class=\"f\"", "<path class=\"f w\"", "<path class=\"s\"", "<path class=\"s w\""}) {
        drawnSegments += count(drawn.svg, kind);
    }
    EXPECT_EQ(drawnSegments, 2000u);
    EXPECT_LT(drawn.svg.size(), 1u << 20);
    EXPECT_NE(drawn.svg.find("the point fails 500000 of 1000000 segments; 2000 of 1000000 segments shown"),
              std::string::npos);
    EXPECT_TRUE(parsesAsXml(drawn.svg));
}

TEST(Picture, BadCallsAndUnwritablePicturesExitNonZero) {
    TempDir dir;
    ProcessOptions options;
    options.workDir = dir.path();
    const ProcessResult badCall = runProcess({executablePath("checker-picture"), "a", "b"}, options);
    EXPECT_EQ(badCall.exitStatus, 2);
    EXPECT_EQ(badCall.err, "Usage: checker-picture INPUT OUTPUT ANSWER PICTURE.svg\n");
    dir.write("output.txt", "Impossible\n");
    dir.write("ans.txt", "Impossible\n");
    const ProcessResult unwritable =
        runProcess({executablePath("checker-picture"), "in", "output.txt", "ans.txt", "no/such/folder/v.svg"}, options);
    EXPECT_EQ(unwritable.exitStatus, 2);
    EXPECT_EQ(unwritable.out, "");
    EXPECT_EQ(unwritable.err, "Can not write the picture to \"no/such/folder/v.svg\"\n");
}

TEST(Picture, InputFileIsNeverRead) {
    TempDir dir;
    dir.write("output.txt", pointInside);
    dir.write("ans.txt", squareAnswer);
    ProcessOptions options;
    options.workDir = dir.path();
    options.timeLimitMs = 300000;  // a read of it would never end
    const ProcessResult run =
        runProcess({executablePath("checker-picture"), "/dev/zero", "output.txt", "ans.txt", "v.svg"}, options);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, "ok \n");
    EXPECT_TRUE(parsesAsXml(dir.read("v.svg")));
}

// Segments from (-1, c) to (1, c) run along +x, so the point (0, 0) lies c to
// the right of each: those with c > 0 fail it, and |c| is its distance from each.
PointJudgement onHorizontals(const std::vector<std::int32_t>& heights, std::vector<std::int32_t>& coordinates) {
    for (std::int32_t c : heights) coordinates.insert(coordinates.end(), {-1, c, 1, c});
    PointJudgement judgement;
    judgement.segmentCount = static_cast<std::int32_t>(heights.size());
    judgement.segments = coordinates.data();
    judgement.farthest = -1e9;
    for (std::int32_t i = 0; i < judgement.segmentCount; ++i) {
        if (heights[i] > judgement.farthest) {
            judgement.farthest = heights[i];
            judgement.farthestSegment = i;
        }
    }
    return judgement;
}

std::vector<std::int32_t> indices(const std::vector<ChosenSegment>& chosen) {
    std::vector<std::int32_t> found;
    for (const ChosenSegment& c : chosen) found.push_back(c.index);
    return found;
}

TEST(SegmentChoice, FailingFirstWorstFirstThenTheNearest) {
    std::vector<std::int32_t> coordinates;
    const PointJudgement judgement = onHorizontals({-5, 3, -1, 7, -2, 1, -3, 5}, coordinates);
    EXPECT_EQ(indices(chooseSegments(judgement, 6)), (std::vector<std::int32_t>{3, 7, 1, 5, 2, 4}));
    EXPECT_EQ(indices(chooseSegments(judgement, 3)), (std::vector<std::int32_t>{3, 7, 1}));
}

TEST(SegmentChoice, TheFarthestIsAlwaysDrawn) {
    std::vector<std::int32_t> coordinates;
    // Nothing fails: the farthest is the nearest line, drawn first, then the nearest others.
    const PointJudgement judgement = onHorizontals({-5, -1, -2, -3}, coordinates);
    EXPECT_EQ(indices(chooseSegments(judgement, 3)), (std::vector<std::int32_t>{1, 2, 3}));
}

// checker-icpc draws what checker-picture draws for the same test.
struct IcpcPictureRow {
    std::string what;
    std::string output;
    int status;
};

PRINTS_AS_WHAT(IcpcPictureRow)

const IcpcPictureRow icpcPictureRows[] = {
    {"accepted", pointInside, 42},
    {"wrong answer", pointOutside, 43},
    {"extra output", "inside\n5 5\nmore\n", 43},
};

class PictureOfIcpc : public testing::TestWithParam<IcpcPictureRow> {};

TEST_P(PictureOfIcpc, IsThePictureOfCheckerPicture) {
    const IcpcPictureRow& row = GetParam();
    TempDir dir;
    dir.write("input.txt", "\n");
    dir.write("output.txt", row.output);
    dir.write("ans.txt", squareAnswer);
    dir.write("fb/.keep", "");
    ProcessOptions options;
    options.workDir = dir.path();
    options.input = ProcessOptions::Input::file;
    options.inputText = "output.txt";
    const ProcessResult icpc = runProcess({executablePath("checker-icpc"), "input.txt", "ans.txt", "fb"}, options);
    EXPECT_EQ(icpc.exitStatus, row.status);
    const std::string svg = dir.read("fb/judgeimage.svg");
    EXPECT_EQ(svg, draw(row.output, squareAnswer).svg);
    EXPECT_TRUE(parsesAsXml(svg));
}

INSTANTIATE_TEST_SUITE_P(Rows, PictureOfIcpc, testing::ValuesIn(icpcPictureRows), ROW_NAMES);

}  // namespace
