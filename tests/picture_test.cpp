// The picture of a verdict, through checker-picture: it parses as XML and
// renders with a real SVG renderer, the point, the failing segment and the
// region stand where the transform puts them, the cap holds on a million
// segments, and no text from the files reaches it; checker-icpc's picture is
// the same but for the strips it draws in place of the region.
#include "tests/support/checker_case.h"
#include "tests/support/example_pictures.h"
#include "tests/support/executables.h"
#include "oracle/run_process.h"
#include "tests/support/help_golden.h"
#include "tests/support/task_fixtures.h"
#include "oracle/temp_dir.h"
#include "tests/support/test_names.h"

#include "tests/support/svg_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// The longest a number may be written: ten significant digits, or up to
// fifteen where the point's coordinate needs them to read back the same.
std::size_t compactLength(const std::string& number) {
    const double value = std::strtod(number.c_str(), nullptr);
    char text[40];
    for (int digits = 10; digits <= 15; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return std::strlen(text);
}

// What a jury needs of any picture: it parses and renders, every text lies
// inside the canvas and clear of every arrowhead, every number is in its
// compact form, every coordinate is finite, and the file is small.
void expectReadable(const SvgPicture& picture) {
    for (const SvgText& text : picture.texts) {
        SCOPED_TRACE(text.content);
        EXPECT_GE(text.box.left, 0);
        EXPECT_GE(text.box.top, 0);
        EXPECT_LE(text.box.right, picture.width);
        EXPECT_LE(text.box.bottom, picture.height);
        for (const SvgBox& head : picture.arrowheads) EXPECT_FALSE(text.box.overlaps(head));
    }
    for (const std::string& number : picture.numbers) EXPECT_LE(number.size(), compactLength(number)) << number;
    for (const SvgPath& path : picture.paths) {
        for (double c : path.points) EXPECT_TRUE(std::isfinite(c)) << path.classes;
    }
}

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
// canvas units each, centred on (7.5, 5) at the plot's centre (400, 400),
// so x = 10 falls at 520 and y = 0 and 10 at 640 and 160.
TEST(Picture, PointAndFailingSegmentStandWhereTheTransformPutsThem) {
    const Drawn drawn = draw(pointOutside, squareAnswer);
    EXPECT_NE(drawn.svg.find("<circle class=\"pt\" cx=\"760.00\" cy=\"400.00\""), std::string::npos);
    // Segment 2 runs up from (10, 0) to (10, 10): canvas y falls as world y rises.
    EXPECT_NE(drawn.svg.find("<path class=\"f w\" d=\"M520.00 640.00L520.00 160.00\"/>"), std::string::npos);
    EXPECT_EQ(count(drawn.svg, "<path class=\"f"), 1u);
    EXPECT_EQ(count(drawn.svg, "<path class=\"s"), 3u);
    // The region is the square itself, counter-clockwise in the plane.
    EXPECT_NE(drawn.svg.find("<path class=\"rg\" d=\"M40.00 640.00L520.00 640.00L520.00 160.00L40.00 160.00z\"/>"),
              std::string::npos);
    EXPECT_NE(drawn.svg.find("largest signed distance 5, given by segment 2"), std::string::npos);
    EXPECT_NE(drawn.svg.find("the point fails 1 of 4 segments"), std::string::npos);
    EXPECT_NE(drawn.svg.find("the view frames all 4 segments; drawn: all"), std::string::npos);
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
    for (const char* kind : {"<path class=\"f\"", "<path class=\"f w\"", "<path class=\"s\"", "<path class=\"s w\"",
                             "<path class=\"t\"", "<path class=\"ft\""}) {
        drawnSegments += count(drawn.svg, kind);
    }
    EXPECT_EQ(drawnSegments, 2000u);
    EXPECT_LT(drawn.svg.size(), 1u << 20);
    EXPECT_NE(drawn.svg.find("the point fails 500000 of 1000000 segments"), std::string::npos);
    // The outline is spread over the 998,000 segments not chosen; the point
    // fails each of those it meets, and each is drawn red.
    EXPECT_NE(drawn.svg.find("the view frames all 1000000 segments; drawn: 2000 failing or nearest, 500 more (1 in 1996)"),
              std::string::npos);
    EXPECT_EQ(count(drawn.svg, "<path class=\"of\""), 500u);
    EXPECT_EQ(count(drawn.svg, "<path class=\"o\""), 0u);
    EXPECT_TRUE(parsesAsXml(drawn.svg));
}

// 2,500 segments that the point all fails: past the 2,000 chosen, the
// outline holds the other 500, each drawn red.
TEST(Picture, OutlineTakesTheSegmentsNotChosen) {
    std::ostringstream answer;
    answer << "p\n2500\n";
    for (int i = 0; i < 2500; ++i) answer << -1000 - i << " 0 " << -1000 - i << " 5000\n";
    const Drawn drawn = draw("p\n0 0\n", answer.str());
    ASSERT_EQ(drawn.run.exitStatus, 0);
    EXPECT_NE(drawn.svg.find("the view frames all 2500 segments; drawn: 2000 failing or nearest, the other 500"),
              std::string::npos);
    EXPECT_EQ(count(drawn.svg, "<path class=\"of\""), 500u);
    EXPECT_EQ(count(drawn.svg, "<path class=\"o\""), 0u);
    EXPECT_TRUE(parsesAsXml(drawn.svg));
}

TEST(Picture, CaptionSaysWhyWhenNoPointWasJudged) {
    const struct {
        std::string output, answer, title, reason;
    } rows[] = {
        {"Impossible\n", "Impossible\n", "accepted", "both first lines say Impossible: there is no point to judge"},
        {"Impossible\n", "Point\n1\n0 0 1 0\n", "wrong answer",
         "the first lines differ: expected \"Point\", found \"Impossible\""},
        {"Impossible\n1 2\n", "Impossible\n", "presentation error", "the output goes on after its answer"},
        {"inside\nnan nan\n", squareAnswer, "wrong answer", "the point has a coordinate that is not finite"},
        {malformedPoint, squareAnswer, "presentation error", "the point is missing or malformed"},
        {pointInside, malformedAnswer, "fail",
         "the jury's files or the call are at fault: nothing of the output was judged"},
        // The answer is read whole before the output is judged, the first lines too.
        {"impossible\n", "impossible\n", "fail",
         "the jury's files or the call are at fault: nothing of the output was judged"},
        {"Impossible", "Impossible \n", "fail",
         "the jury's files or the call are at fault: nothing of the output was judged"},
        {"Impossible\n", "Point\n2\n0 0 1 0\n", "fail",
         "the jury's files or the call are at fault: nothing of the output was judged"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.output + row.answer);
        const Drawn drawn = draw(row.output, row.answer);
        EXPECT_EQ(drawn.run.exitStatus, 0);
        const std::optional<SvgPicture> picture = readSvg(drawn.svg);
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->texts.size(), 2u);
        EXPECT_EQ(picture->texts[0].content, row.title);
        EXPECT_EQ(picture->texts[1].content, row.reason);
        EXPECT_TRUE(picture->paths.empty());
        EXPECT_EQ(picture->circles, 0);
        expectReadable(*picture);
    }
}

// Both lines are cut to a share of the caption's one line, between
// characters, and every byte XML cannot hold or a font cannot show is written
// out; the picture parses and its caption stays inside.
TEST(Picture, DifferingFirstLinesAreEscapedAndCut) {
    // (Byte 255 would end the file, as byte 26 would.)
    const std::string found = std::string("<&>\x01\xfe\"") + std::string(200, 'x');
    std::string expected;
    for (int i = 0; i < 100; ++i) expected += "\xc3\xa9";  // é
    const Drawn drawn = draw(found + "\n", expected + "\n1\n0 0 1 0\n");
    EXPECT_EQ(drawn.run.exitStatus, 0);
    const std::optional<SvgPicture> picture = readSvg(drawn.svg);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->texts.size(), 2u);
    const std::string& reason = picture->texts[1].content;
    const std::string ellipsis = "\xe2\x80\xa6";
    EXPECT_EQ(reason.find("the first lines differ: expected \"\xc3\xa9"), 0u) << reason;
    EXPECT_NE(reason.find("\xc3\xa9" + ellipsis + "\", found \"<&>\\x01\\xFE\"xxx"), std::string::npos) << reason;
    EXPECT_EQ(reason.substr(reason.size() - ellipsis.size() - 1), ellipsis + "\"");
    expectReadable(*picture);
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
    EXPECT_EQ(badCall.err, "4 arguments expected, 2 given\n" + goldenUsage("checker-picture") + "\n");
    dir.write("output.txt", "Impossible\n");
    dir.write("ans.txt", "Impossible\n");
    const ProcessResult unwritable =
        runProcess({executablePath("checker-picture"), "in", "output.txt", "ans.txt", "no/such/folder/v.svg"}, options);
    EXPECT_EQ(unwritable.exitStatus, 2);
    EXPECT_EQ(unwritable.out, "");
    EXPECT_EQ(unwritable.err, "Can not write the picture to \"no/such/folder/v.svg\"\n");
}

std::string readExample(const std::string& name, const std::string& file) {
    std::ifstream in(std::string(EXAMPLES_DIR) + "/" + name + "/" + file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool rendersWithARealRenderer(const std::string& svg) {
    TempDir dir;
    dir.write("v.svg", svg);
    const ProcessResult rendered = runProcess({"/usr/bin/rsvg-convert", "-o", dir.pathOf("v.png"), dir.pathOf("v.svg")});
    return rendered.exited && rendered.exitStatus == 0 && dir.read("v.png").size() > 1000;
}

// Each picture a jury found hard to read, looked at through its own numbers.
TEST(Picture, ReadableAtAGlance) {
    const std::string square = squareAnswer;
    const auto [gonOutput, gonAnswer] = millionGon();
    const struct {
        const char* name;
        std::string output, answer;
        bool inset;
        std::vector<std::string> texts;  // each is in the picture's text
    } rows[] = {
        {"just outside, by far less than a pixel", readExample("just-outside", "output.txt"),
         readExample("just-outside", "answer.txt"), true,
         {"point (933.000966, 250.000259); tolerance 1e-05", "0.001000118487 right of the line", "line of #1",
          "(-1385, 1000)", "(1385, -1000)"}},
        {"a million-gon, a fault of 0.05 pixels", gonOutput, gonAnswer, true,
         {"point (100000000.001, 314); tolerance 1e-05", "the view frames all 1000000 segments", "right of the line",
          "(-138500000, 100000000)", "line of #245", "#208", "#999793", "and 244 more failing lines"}},
        {"inside, the label beside an arrowhead", readExample("inside", "output.txt"), readExample("inside", "answer.txt"),
         false, {"#10: -746.4734509"}},
        {"a point far off", "inside\n1e9 1e9\n", square, false,
         {"point (1000000000, 1000000000)", "#2: 999999990"}},
        {"a point at 1e300", "inside\n1e300 1e300\n", square, false, {"point (1e+300, 1e+300)", "the view frames all 4 segments; drawn: all"}},
        {"a point at the largest doubles", "inside\n1.7976931348623157e308 -1.7976931348623157e308\n", square, false,
         {"point (1.7976931348623e+308, -1.7976931348623e+308)", "largest signed distance 1.79769313e+308, given by segment 1"}},
        {"a point at subnormal coordinates", "inside\n1e-320 -4.9406564584124654e-324\n", square, true,
         {"point (1e-320, -5e-324)"}},
        {"a point near a segment of zero length", "p\n2.2 0\n", "p\n1\n0 0 0 0\n", false,
         {"point (2.2, 0)", "no segment gave more"}},
        {"four segments on one line", "p\n5 1\n", "p\n4\n0 0 10 0\n2 0 8 0\n10 0 0 0\n8 0 3 0\n", false, {"#3: 1"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Drawn drawn = draw(row.output, row.answer);
        ASSERT_EQ(drawn.run.exitStatus, 0);
        EXPECT_LT(drawn.svg.size(), 1u << 20);
        const std::optional<SvgPicture> picture = readSvg(drawn.svg);
        ASSERT_TRUE(picture);
        expectReadable(*picture);
        EXPECT_GE(picture->numbers.size(), 5u);
        EXPECT_EQ(picture->hasInset, row.inset);
        for (const std::string& text : row.texts) EXPECT_NE(picture->allText().find(text), std::string::npos) << text;
        EXPECT_TRUE(rendersWithARealRenderer(drawn.svg));
    }
}

// The exact region is shaded once, under the segments, in place of their
// strips: cut to the view, said in the caption, a thick line or a dot where
// it has no area, and nothing where it is empty or out of sight.
TEST(Picture, RegionIsShadedInPlaceOfTheStrips) {
    const struct {
        const char* name;
        std::string output, answer;
        std::vector<std::string> regionPaths;  // "class d" of each region path, in order; "" for any
        const char* green;                     // what the caption says of it
    } rows[] = {
        {"the square", pointOutside, squareAnswer, {"rg M40.00 640.00L520.00 640.00L520.00 160.00L40.00 160.00z"},
         "green: the region the point must lie in"},
        // The frame holds y from 0 to 3 at 72 units each: y = 0 falls at 508.
        {"a half-plane, cut to the view", "p\n3 3\n", "p\n1\n0 0 10 0\n",
         {"rg M40.00 508.00L760.00 508.00L760.00 140.00L40.00 140.00z"}, "green: the region the point must lie in"},
        {"an empty region", "p\n5 5\n", "p\n2\n0 0 10 0\n10 -2 0 -2\n", {}, "the region is empty"},
        {"a line: two opposite segments", "p\n5 1\n", "p\n2\n0 0 10 0\n10 0 0 0\n", {"rgd M40.00 436.00L760.00 436.00"},
         "green: the region, which has no area"},
        {"a point: two pairs of opposite segments", "p\n5 1\n", "p\n4\n0 0 10 0\n10 0 0 0\n0 0 0 10\n0 10 0 0\n",
         {"rgd M140.00 660.00L140.00 660.00"}, "green: the region, which has no area"},
        {"a wedge right of the view", "p\n5 5\n", "p\n2\n10 0 0 0\n0 2 10 1\n", {}, "the region lies outside the view"},
        {"just outside: in the view and in the inset", readExample("just-outside", "output.txt"),
         readExample("just-outside", "answer.txt"), {"", ""}, "green: the region the point must lie in"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Drawn drawn = draw(row.output, row.answer);
        ASSERT_EQ(drawn.run.exitStatus, 0);
        const std::optional<SvgPicture> picture = readSvg(drawn.svg);
        ASSERT_TRUE(picture);
        expectReadable(*picture);
        EXPECT_NE(picture->allText().find(std::string(" segments; ") + row.green + "\n"), std::string::npos);
        std::size_t regions = 0, firstRegion = picture->paths.size(), firstSegment = picture->paths.size();
        for (std::size_t k = 0; k < picture->paths.size(); ++k) {
            const std::string& classes = picture->paths[k].classes;
            EXPECT_NE(classes, "in");
            if (classes == "rg" || classes == "rgd") {
                firstRegion = std::min(firstRegion, k);
                ++regions;
            }
            if (classes[0] == 's' || classes[0] == 'f' || classes == "o") firstSegment = std::min(firstSegment, k);
        }
        EXPECT_EQ(regions, row.regionPaths.size());
        if (regions > 0) {
            EXPECT_LT(firstRegion, firstSegment);
        }
        for (const std::string& expected : row.regionPaths) {
            if (expected.empty()) continue;
            const std::size_t space = expected.find(' ');
            const std::string path =
                "<path class=\"" + expected.substr(0, space) + "\" d=\"" + expected.substr(space + 1) + "\"/>";
            EXPECT_NE(drawn.svg.find(path), std::string::npos) << path;
        }
        EXPECT_TRUE(rendersWithARealRenderer(drawn.svg));
    }
}

// An empty region is explained by the segments that alone leave no point:
// those strong, each with its side shaded and its line dashed across the
// view, the others faint, and the deepest point drawn, as checker-answer's
// point and beside the contestant's in checker-picture's.
TEST(Picture, EmptyRegionShowsTheSegmentsThatEmptyIt) {
    // The dodecagon of examples/inside, its fourth edge turned round 2,500 units out.
    std::string answer = readExample("inside", "answer.txt");
    const std::string edge = "0 1000 -500 866\n";
    answer.replace(answer.find(edge), edge.size(), "-1147 3281 -647 3415\n");
    TempDir dir;
    dir.write("ans.txt", answer);
    ProcessOptions options;
    options.workDir = dir.path();
    runProcess({executablePath("checker-answer"), "ans.txt", "--picture", "a.svg"}, options);
    const std::string validators = dir.read("a.svg");
    const std::string checkers = draw("Point\n0 0\n", answer).svg;
    for (const std::string* svg : {&validators, &checkers}) {
        const bool judged = svg == &checkers;
        SCOPED_TRACE(judged ? "checker-picture" : "checker-answer");
        const std::optional<SvgPicture> picture = readSvg(*svg);
        ASSERT_TRUE(picture);
        expectReadable(*picture);
        const std::string text = picture->allText();
        EXPECT_NE(text.find(" segments; the region is empty\n"), std::string::npos);
        EXPECT_NE(text.find("segments 3, 4 and 5 alone leave no point: each drawn strong, its allowed side shaded"),
                  std::string::npos);
        for (const char* label : {"#3", "#5", "deepest point"}) EXPECT_NE(text.find(label), std::string::npos) << label;
        for (const char* drawn : {"e0", "e1", "e2", "es0", "es1", "es2", "el0", "el1", "el2"}) {
            EXPECT_EQ(count(*svg, "<path class=\"" + std::string(drawn) + "\""), 1u) << drawn;
        }
        // The nine others, faint.
        EXPECT_EQ(count(*svg, " fa\""), 9u);
        EXPECT_EQ(count(*svg, "<path class=\"dp\""), judged ? 1u : 0u);
        EXPECT_TRUE(rendersWithARealRenderer(*svg));
    }
}

// checker-answer's picture shades its region as checker-picture does, with
// the validator's finding as its title.
TEST(Picture, AnswerPictureShadesTheRegionTheSameWay) {
    const struct {
        std::string answer, title, green, region;
    } rows[] = {
        {squareAnswer, "valid answer", "green: the region the point must lie in",
         "<path class=\"rg\" d=\"M140.00 660.00L660.00 660.00L660.00 140.00L140.00 140.00z\"/>"},
        {"p\n2\n0 0 10 0\n10 -2 0 -2\n", "invalid answer", "the region is empty", ""},
        // No point to judge, and no region: the finding all the same.
        {"Impossible\n", "valid answer", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        TempDir dir;
        dir.write("ans.txt", row.answer);
        ProcessOptions options;
        options.workDir = dir.path();
        runProcess({executablePath("checker-answer"), "ans.txt", "--picture", "a.svg"}, options);
        const std::string svg = dir.read("a.svg");
        const std::optional<SvgPicture> picture = readSvg(svg);
        ASSERT_TRUE(picture);
        ASSERT_FALSE(picture->texts.empty());
        EXPECT_EQ(picture->texts[0].content, row.title);
        if (!row.green.empty()) {
            EXPECT_NE(picture->allText().find(" segments; " + row.green + "\n"), std::string::npos);
        }
        EXPECT_EQ(count(svg, "<path class=\"in\""), 0u);
        EXPECT_EQ(count(svg, "<path class=\"rg"), row.region.empty() ? 0u : 1u);
        if (!row.region.empty()) {
            EXPECT_NE(svg.find(row.region), std::string::npos);
        }
        expectReadable(*picture);
    }
}

// The point beside a segment of zero length is drawn where it is, not as an
// arrow towards somewhere far off.
TEST(Picture, PointBesideAZeroLengthSegmentIsFramed) {
    const std::optional<SvgPicture> picture = readSvg(draw("p\n2.2 0\n", "p\n1\n0 0 0 0\n").svg);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->circles, 1);
    for (const SvgPath& path : picture->paths) EXPECT_NE(path.classes, "far");
}

// A point exactly the tolerance right of two segments on one line fails both,
// and the double just below the tolerance fails neither: the marks of the
// view and of its inset, and the inset's count of the failing lines it does
// not label, follow the verdict at the bound itself.
TEST(Picture, AtTheToleranceTheMarksFollowTheVerdict) {
    const std::string answer = "p\n2\n0 0 0 1\n0 2 0 3\n";
    const struct {
        const char* x;
        const char* verdict;
        const char* worst;  // the class of the worst segment, in the view and in the inset
        const char* other;
        const char* insetWorst;
    } rows[] = {{"0.00001", "wrong answer", "f w", "f", "zf zw"}, {"0.0000099999999999999991", "ok", "s w", "s", "zs zw"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.x);
        const Drawn drawn = draw(std::string("p\n") + row.x + " 0.5\n", answer);
        EXPECT_EQ(drawn.run.out.rfind(row.verdict, 0), 0u) << drawn.run.out;
        const std::optional<SvgPicture> picture = readSvg(drawn.svg);
        ASSERT_TRUE(picture);
        ASSERT_TRUE(picture->hasInset);
        const auto count = [&](const std::string& classes) {
            return std::count_if(picture->paths.begin(), picture->paths.end(),
                                 [&](const SvgPath& path) { return path.classes == classes; });
        };
        EXPECT_EQ(count(row.worst), 1);
        EXPECT_EQ(count(row.other), 1);
        EXPECT_EQ(count(row.insetWorst), 1);
        EXPECT_EQ(picture->allText().find("more failing"), std::string::npos);
    }
}

// Overlapping segments on one line are drawn apart: no two the same.
TEST(Picture, SegmentsOnOneLineAreToldApart) {
    const std::optional<SvgPicture> picture =
        readSvg(draw("p\n5 1\n", "p\n4\n0 0 10 0\n2 0 8 0\n10 0 0 0\n8 0 3 0\n").svg);
    ASSERT_TRUE(picture);
    std::vector<std::vector<double>> lines;
    for (const SvgPath& path : picture->paths) {
        if (path.classes[0] == 's' || path.classes[0] == 'f') lines.push_back(path.points);
    }
    ASSERT_EQ(lines.size(), 4u);
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(std::unique(lines.begin(), lines.end()), lines.end());
    // Each lies off the others: no two share a canvas row along their overlap.
    std::vector<double> rows;
    for (const auto& l : lines) rows.push_back(l[1]);
    std::sort(rows.begin(), rows.end());
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i] - rows[i - 1], 4) << rows[i];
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

// The picture without what shades the inner sides: the strips, the region,
// and the caption's words on them.
std::string withoutShading(const std::string& svg) {
    std::istringstream lines(svg);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("<path class=\"in\"", 0) == 0 || line.rfind("<path class=\"rg", 0) == 0) continue;
        const std::size_t green = line.find(" segments; ");
        if (green != std::string::npos) line.resize(green);
        kept += line + "\n";
    }
    return kept;
}

// checker-icpc draws what checker-picture draws for the same test, but for
// the strips along the segments in place of the region, which would cost
// several times the judging on every test.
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
    const std::string drawn = draw(row.output, squareAnswer).svg;
    EXPECT_EQ(withoutShading(svg), withoutShading(drawn));
    EXPECT_NE(svg, drawn);
    EXPECT_EQ(count(svg, "<path class=\"in\""), 4u);
    EXPECT_EQ(count(svg, "<path class=\"rg"), 0u);
    EXPECT_NE(svg.find(" segments; green: the allowed side"), std::string::npos);
    if (row.output == pointOutside) {
        // Segment 2's inner side lies to its left, towards smaller x.
        EXPECT_NE(svg.find("<path class=\"in\" d=\"M520.00 640.00L520.00 160.00L513.00 160.00L513.00 640.00z\"/>"),
                  std::string::npos);
    }
    EXPECT_TRUE(parsesAsXml(svg));
}

INSTANTIATE_TEST_SUITE_P(Rows, PictureOfIcpc, testing::ValuesIn(icpcPictureRows), ROW_NAMES);

// checker-visualizer's judgeimage.svg is checker-picture's picture of the same
// test, byte for byte, whatever the verdict, and replaces one an earlier run left.
struct VisualizerPictureRow {
    std::string what;
    std::string output;
    std::string answer;
};

PRINTS_AS_WHAT(VisualizerPictureRow)

const VisualizerPictureRow visualizerPictureRows[] = {
    {"accepted", pointInside, squareAnswer},
    {"wrong answer", pointOutside, squareAnswer},
    {"presentation error", malformedPoint, squareAnswer},
    {"first lines differ", "Impossible\n", squareAnswer},
    {"impossible both ways", "Impossible\n", "Impossible\n"},
    {"jury at fault", pointInside, malformedAnswer},
    {"jury's answer cut short against another first line", "Impossible\n", "Point\n2\n0 0 1 0\n"},
};

class PictureOfVisualizer : public testing::TestWithParam<VisualizerPictureRow> {};

TEST_P(PictureOfVisualizer, IsThePictureOfCheckerPicture) {
    const VisualizerPictureRow& row = GetParam();
    TempDir dir;
    dir.write("input.txt", "\n");
    dir.write("output.txt", row.output);
    dir.write("ans.txt", row.answer);
    dir.write("fb/judgeimage.svg", "old");
    ProcessOptions options;
    options.workDir = dir.path();
    options.input = ProcessOptions::Input::file;
    options.inputText = "output.txt";
    const ProcessResult visualizer =
        runProcess({executablePath("checker-visualizer"), "input.txt", "ans.txt", "fb"}, options);
    EXPECT_EQ(visualizer.exitStatus, 0) << visualizer.err;
    const Drawn drawn = draw(row.output, row.answer);
    EXPECT_EQ(dir.read("fb/judgeimage.svg"), drawn.svg);
    EXPECT_TRUE(parsesAsXml(drawn.svg));
}

INSTANTIATE_TEST_SUITE_P(Rows, PictureOfVisualizer, testing::ValuesIn(visualizerPictureRows), ROW_NAMES);

}  // namespace
