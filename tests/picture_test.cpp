// The picture of a verdict, through checker-picture: it parses as XML and
// renders with a real SVG renderer, the point and the failing segment stand
// where the transform puts them, the cap holds on a million segments, and no
// text from the files reaches it.
#include "tests/support/executables.h"
#include "tests/support/run_process.h"
#include "tests/support/task_fixtures.h"
#include "tests/support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <sstream>
#include <sys/stat.h>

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

// The square's frame grows to hold the point (15, 5): 15 by 10 units at 48
// canvas units each, centred on (7.5, 5) at the plot's centre (400, 370),
// so x = 10 falls at 520 and y = 0 and 10 at 610 and 130.
TEST(Picture, PointAndFailingSegmentStandWhereTheTransformPutsThem) {
    const Drawn drawn = draw(pointOutside, squareAnswer);
    EXPECT_NE(drawn.svg.find("<circle class=\"pt\" cx=\"760.00\" cy=\"370.00\""), std::string::npos);
    // Segment 2 runs up from (10, 0) to (10, 10): canvas y falls as world y rises.
    EXPECT_NE(drawn.svg.find("<path class=\"f w\" d=\"M520.00 610.00L520.00 130.00\"/>"), std::string::npos);
    EXPECT_EQ(count(drawn.svg, "<path class=\"f"), 1u);
    EXPECT_EQ(count(drawn.svg, "<path class=\"s"), 3u);
    // Its inner side lies to its left, towards smaller x.
    EXPECT_NE(drawn.svg.find("<path class=\"in\" d=\"M520.00 610.00L520.00 130.00L513.00 130.00L513.00 610.00z\"/>"),
              std::string::npos);
    EXPECT_NE(drawn.svg.find("largest signed distance 5.0000000000, given by segment 2"), std::string::npos);
    EXPECT_NE(drawn.svg.find("the point fails 1 of 4 segments; 4 of 4 segments shown"), std::string::npos);
}

TEST(Picture, FarPointIsAnArrowAtTheEdge) {
    const Drawn drawn = draw("inside\n1e12 5\n", squareAnswer);
    EXPECT_EQ(drawn.run.exitStatus, 0);
    EXPECT_EQ(count(drawn.svg, "<circle"), 0u);
    EXPECT_NE(drawn.svg.find("<path class=\"far\""), std::string::npos);
    EXPECT_NE(drawn.svg.find("point (1e+12, 5)"), std::string::npos);
    EXPECT_TRUE(parsesAsXml(drawn.svg));
}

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

TEST(Picture, CaptionAloneWhenNoPointWasJudged) {
    for (const auto& [output, answer] : {std::pair<std::string, std::string>{"Impossible\n", "Impossible\n"},
                                         {"inside\nnan nan\n", squareAnswer},
                                         {malformedPoint, squareAnswer},
                                         {pointInside, malformedAnswer}}) {
        SCOPED_TRACE(output + answer);
        const Drawn drawn = draw(output, answer);
        EXPECT_EQ(drawn.run.exitStatus, 0);
        EXPECT_NE(drawn.svg.find("no point was judged against the segments"), std::string::npos);
        EXPECT_EQ(count(drawn.svg, "<path class="), 0u);
        EXPECT_EQ(count(drawn.svg, "<circle"), 0u);
        EXPECT_TRUE(parsesAsXml(drawn.svg));
    }
}

TEST(Picture, NoTextFromTheFilesReachesIt) {
    const std::string line = "<&]]><svg onload=x>";
    const Drawn drawn = draw(line + "\n5 5\n", line + "\n1\n0 0 10 0\n");
    EXPECT_EQ(drawn.run.exitStatus, 0);
    EXPECT_EQ(drawn.svg.find("]]>"), std::string::npos);
    EXPECT_EQ(drawn.svg.find("onload"), std::string::npos);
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

}  // namespace
