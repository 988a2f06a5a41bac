// The picture's own pieces, tested directly: numbers in their compact form,
// lines from the files escaped and cut, and the choice of the segments drawn.
#include "picture/picture_text.h"
#include "picture/segment_choice.h"

#include "checker/signed_distance.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <utility>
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

// Segments the point passes, a third of them on lines a hair from it (and a
// few of no length), against the plain definition: the farthest, then the nearest by
// their squared distance from the point, the first in the file of two as near.
TEST(SegmentChoice, KeepsTheNearestOfThoseThePointPasses) {
    std::mt19937 random(25);
    std::uniform_int_distribution<std::int32_t> coordinate(-40, 40);
    const double x = 3 + 1e-7, y = -2;
    std::vector<std::int32_t> segments;
    for (int i = 0; i < 3000; ++i) {
        std::int32_t s[4] = {coordinate(random), coordinate(random), coordinate(random), coordinate(random)};
        if (i % 3 == 0) s[2] = 2 * s[0] - 3, s[3] = 2 * s[1] + 2;  // a line through (3, -2)
        if (signedDistance(x, y, s) >= tolerance) std::swap(s[0], s[2]), std::swap(s[1], s[3]);
        segments.insert(segments.end(), s, s + 4);
    }
    const auto count = static_cast<std::int32_t>(segments.size() / 4);
    PointJudgement judgement;
    judgement.x = x;
    judgement.y = y;
    judgement.segments = segments.data();
    judgement.segmentCount = count;
    judgement.farthestSegment = 0;
    for (std::int32_t i = 1; i < count; ++i) {
        if (signedDistance(x, y, judgement.segment(i)) > signedDistance(x, y, judgement.segment(judgement.farthestSegment)))
            judgement.farthestSegment = i;
    }
    std::vector<std::pair<double, std::int32_t>> byDistance;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t* s = judgement.segment(i);
        const double x1 = s[0], y1 = s[1], dx = static_cast<double>(s[2]) - x1, dy = static_cast<double>(s[3]) - y1;
        const double lengthSquared = dx * dx + dy * dy;
        double t = lengthSquared > 0 ? ((x - x1) * dx + (y - y1) * dy) / lengthSquared : 0;
        t = std::min(1.0, std::max(0.0, t));
        const double ex = x - (x1 + t * dx), ey = y - (y1 + t * dy);
        byDistance.push_back({ex * ex + ey * ey, i});
    }
    std::sort(byDistance.begin(), byDistance.end());
    for (std::size_t limit : {1, 7, 40}) {
        SCOPED_TRACE(limit);
        std::vector<std::int32_t> expected = {judgement.farthestSegment};
        for (const auto& entry : byDistance) {
            if (expected.size() == limit) break;
            if (entry.second != judgement.farthestSegment) expected.push_back(entry.second);
        }
        std::vector<std::int32_t> chosen;
        for (const ChosenSegment& c : chooseSegments(judgement, limit).chosen) chosen.push_back(c.index);
        EXPECT_EQ(chosen, expected);
    }
}

}  // namespace
