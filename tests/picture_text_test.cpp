// The picture's own pieces, tested directly: numbers in their compact form,
// lines from the files escaped and cut, and the choice of the segments drawn.
#include "picture/picture_text.h"
#include "picture/segment_choice.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

TEST(PictureText, NumbersInCompactForm) {
    const struct {
        double value;
        const char* text;
    } rows[] = {
        {0.0010001185, "0.0010001185"},      {1414212596.4652321339, "1414212596"},
        {-746.4734509054, "-746.4734509"},   {1e300, "1e+300"},
        {std::numeric_limits<double>::max(), "1.79769313e+308"},
        {5, "5"},                            {-1e9, "-1000000000"},
        {1e-5, "1e-05"},                     {std::numeric_limits<double>::quiet_NaN(), "not finite"},
        {-std::numeric_limits<double>::infinity(), "not finite"},
    };
    for (const auto& row : rows) EXPECT_EQ(compactNumber(row.value), row.text);
}

TEST(PictureText, PointCoordinatesReadBackTheSame) {
    EXPECT_EQ(pointCoordinate(100000000.001), "100000000.001");
    EXPECT_EQ(pointCoordinate(933.000966), "933.000966");
    EXPECT_EQ(pointCoordinate(0.1), "0.1");
    EXPECT_EQ(pointCoordinate(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(pointCoordinate(1e300), "1e+300");
}

TEST(PictureText, QuotedLinesAreEscapedAndCutBetweenCharacters) {
    const struct {
        std::string line;
        double width;
        std::string markup;
    } rows[] = {
        {"Point", 200, "\"Point\""},
        {"a<b&c>\"d\"", 400, "\"a&lt;b&amp;c&gt;\"d\"\""},
        {std::string("\x01\t\x7f", 3), 400, "\"\\x01\\x09\\x7F\""},
        {"a\\x80", 400, "\"a\\\\x80\""},
        // An invalid byte, a lone continuation byte, an overlong form, a surrogate, a C1 control.
        {"\xff\x80\xc0\xaf\xed\xa0\x80\xc2\x85", 800, "\"\\xFF\\x80\\xC0\\xAF\\xED\\xA0\\x80\\xC2\\x85\""},
        {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", 200, "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\""},
        // Cut after whole characters, with an ellipsis: room for the quotes,
        // five digits (0.62 em each) or two full-em characters, and the ellipsis.
        {"0123456789", 0.62 * 16 * 7 + 16 + 0.5, "\"01234\xe2\x80\xa6\""},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 0.62 * 16 * 2 + 16 * 3 + 0.5, "\"\xc3\xa9\xc3\xa9\xe2\x80\xa6\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        const TextRun run = quotedLine(row.line, row.width, 16);
        EXPECT_EQ(run.markup, row.markup);
        EXPECT_LE(run.width, row.width);
    }
}

// Vertical segments running up at x = -k: the point (0, 0) lies k to the
// right of each, so it fails them all, by k.
TEST(SegmentChoice, KeepsTheWorstFailingInOrderAndTheFarthest) {
    std::vector<std::int32_t> segments;
    const std::vector<int> distances = {5, 1, 9, 3, 7, 2, 8, 4, 6, 10, 11, 0};
    for (int k : distances) segments.insert(segments.end(), {-k, 0, -k, 1});
    PointJudgement judgement;
    judgement.segments = segments.data();
    judgement.segmentCount = static_cast<std::int32_t>(distances.size());
    judgement.farthest = 11;
    judgement.farthestSegment = 10;
    const SegmentChoice choice = chooseSegments(judgement, 3);
    ASSERT_EQ(choice.chosen.size(), 3u);
    EXPECT_EQ(choice.chosen[0].index, 10);
    EXPECT_EQ(choice.chosen[1].index, 9);
    EXPECT_EQ(choice.chosen[2].index, 2);
    for (const ChosenSegment& c : choice.chosen) EXPECT_TRUE(c.fails);
    EXPECT_EQ(choice.bounds.minX, -11);
    EXPECT_EQ(choice.bounds.maxX, 0);
    EXPECT_EQ(choice.bounds.maxY, 1);
    // Far fewer than the outline's cap are left, so all the rest show the shape.
    EXPECT_EQ(choice.outlineStride, 1);
    std::vector<std::int32_t> outline;
    for (const OutlineSegment& o : choice.outline) {
        outline.push_back(o.index);
        // Each the point fails is drawn red, whether chosen or in the outline.
        EXPECT_EQ(o.fails, o.index != 11) << o.index;
    }
    EXPECT_EQ(outline, (std::vector<std::int32_t>{0, 1, 3, 4, 5, 6, 7, 8, 11}));
}

}  // namespace
