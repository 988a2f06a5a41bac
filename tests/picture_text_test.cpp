// The picture's own pieces, tested directly: numbers in their compact form,
// canvas numbers, lines from the files escaped and cut, and the choice of the
// segments drawn.
#include "picture/picture_text.h"
#include "picture/segment_choice.h"
#include "picture/svg_writing.h"

#include "checker/signed_distance.h"

#include "verdict/number_text.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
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
        // A subnormal shows no figure past those that tell it from its neighbours.
        {1e-320, "1e-320"},                  {-DBL_TRUE_MIN, "-5e-324"},
        {DBL_MIN - DBL_TRUE_MIN, "2.225073859e-308"},
        {DBL_MIN, "2.225073859e-308"},
    };
    for (const auto& row : rows) EXPECT_EQ(compactNumber(row.value), row.text);
}

TEST(PictureText, PointCoordinatesReadBackTheSame) {
    const struct {
        double value;
        const char* text;
    } rows[] = {
        {100000000.001, "100000000.001"},
        {933.000966, "933.000966"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {1e300, "1e+300"},
        {1e-320, "1e-320"},
        {DBL_TRUE_MIN, "5e-324"},
        {-DBL_TRUE_MIN, "-5e-324"},
        {2 * DBL_TRUE_MIN, "1e-323"},
        {3 * DBL_TRUE_MIN, "1.5e-323"},
        {0x1p-1054, "5.180654e-318"},
        {2.5e-310, "2.5e-310"},
        {DBL_MIN / 2, "1.1125369292536007e-308"},
        // The largest subnormals need all 17 digits, or 16; the smallest normal
        // keeps the normal doubles' 15, as below it.
        {DBL_MIN - 2 * DBL_TRUE_MIN, "2.2250738585072004e-308"},
        {DBL_MIN - DBL_TRUE_MIN, "2.225073858507201e-308"},
        {DBL_MIN, "2.2250738585072e-308"},
        {-DBL_MIN, "-2.2250738585072e-308"},
    };
    for (const auto& row : rows) EXPECT_EQ(pointCoordinate(row.value), row.text) << row.text;
}

std::uint64_t bitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The significant digits of a text in printf's "%e" or "%g" form, as an integer and
// the power of ten of its last digit.
struct Digits {
    std::string figures;
    int lastPower;
};

Digits digitsOf(const std::string& text) {
    const std::size_t e = text.find('e');
    Digits digits{"", e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1)};
    bool afterPoint = false;
    for (std::size_t i = 0; i < std::min(e, text.size()); ++i) {
        if (text[i] == '.') afterPoint = true;
        if (text[i] < '0' || text[i] > '9') continue;
        if (!digits.figures.empty() || text[i] != '0') digits.figures += text[i];
        if (afterPoint) --digits.lastPower;
    }
    return digits;
}

// Subnormals of every size, the smallest and the largest among them: each
// coordinate reads back with glibc's strtod as the same bits, and no text of
// fewer digits does. The nearest texts on either side at one digit fewer are
// the exact expansion cut there and one unit above it; a text shorter still is
// one of that length with a zero added.
TEST(PictureText, SubnormalCoordinatesAreTheShortestThatReadBack) {
    std::vector<std::uint64_t> patterns;
    for (std::uint64_t k = 1; k <= 300; ++k) patterns.insert(patterns.end(), {k, (std::uint64_t{1} << 52) - k});
    std::mt19937_64 random(1074);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t fraction = random() >> (12 + random() % 52);
        if (fraction != 0) patterns.push_back(fraction);
    }
    for (std::uint64_t fraction : patterns) {
        const std::uint64_t bits = fraction | (fraction % 3 == 0 ? std::uint64_t{1} << 63 : 0);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        const std::string text = pointCoordinate(value);
        SCOPED_TRACE(text);
        ASSERT_EQ(bitsOf(std::strtod(text.c_str(), nullptr)), bits);
        const std::size_t length = digitsOf(text).figures.size();
        ASSERT_LE(length, 17u);
        EXPECT_EQ(compactNumber(value), length <= 10 ? text : generalText(value, 10));
        if (length == 1) continue;
        char exact[900];
        std::snprintf(exact, sizeof exact, "%.800e", std::fabs(value));
        const Digits all = digitsOf(exact);
        const std::size_t kept = length - 1;
        const long long below = std::atoll(all.figures.substr(0, kept).c_str());
        const int power = all.lastPower + static_cast<int>(all.figures.size() - kept);
        for (long long figures : {below, below + 1}) {
            const std::string shorter = std::to_string(figures) + "e" + std::to_string(power);
            EXPECT_NE(std::fabs(std::strtod(shorter.c_str(), nullptr)), std::fabs(value)) << shorter << " reads back";
        }
    }
}

TEST(PictureText, QuotedLinesAreEscapedAndCutBetweenCharacters) {
    const struct {
        std::string line;
        double width;
        std::string markup;  // between the quotes
    } rows[] = {
        {"Point", 200, "Point"},
        {"a<b&c>\"d\"", 400, "a&lt;b&amp;c&gt;&quot;d&quot;"},
        {std::string("\x01\t\x7f", 3), 400, "\\x01\\x09\\x7F"},
        {"a\\x80", 400, "a\\\\x80"},
        // An invalid byte, a lone continuation byte, an overlong form, a surrogate, a C1 control.
        {"\xff\x80\xc0\xaf\xed\xa0\x80\xc2\x85", 800, "\\xFF\\x80\\xC0\\xAF\\xED\\xA0\\x80\\xC2\\x85"},
        {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", 200, "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"},
        // A direction override would show the rest of the caption reordered.
        {"ins\xe2\x80\xae" "de", 800, "ins\\xE2\\x80\\xAEde"},
        // XML 1.0 has no room for U+FFFE and U+FFFF; U+FFFD it holds.
        {"\xef\xbf\xbe\xef\xbf\xbf\xef\xbf\xbd", 400, "\\xEF\\xBF\\xBE\\xEF\\xBF\\xBF\xef\xbf\xbd"},
        // Cut after whole characters, with an ellipsis: room for the quotes,
        // five digits (0.62 em each) or two full-em characters, and the ellipsis.
        {"0123456789", 0.62 * 16 * 7 + 16 + 0.5, "01234\xe2\x80\xa6"},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 0.62 * 16 * 2 + 16 * 3 + 0.5, "\xc3\xa9\xc3\xa9\xe2\x80\xa6"},
        // What fits whole needs no room for the ellipsis.
        {"0123456", 0.62 * 16 * 9 + 0.5, "0123456"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        const TextRun run = quotedLine(row.line, row.width, 16);
        EXPECT_EQ(run.markup, "&quot;" + row.markup + "&quot;");
        EXPECT_LE(run.width, row.width);
    }
}

// One rule for every canvas number, the paths' and the circles' alike:
// clamped, then halves away from zero, never a negative zero.
TEST(CanvasNumber, RoundsHalvesAwayFromZeroAfterTheClamp) {
    const struct {
        double value;
        int places;
        const char* text;
    } rows[] = {
        {0.125, 2, "0.13"},      {-0.125, 2, "-0.13"},  {0.375, 2, "0.38"},        {1000.875, 2, "1000.88"},
        {0.124, 2, "0.12"},      {-0.001, 2, "0.00"},   {3, 2, "3.00"},            {2e6, 2, "1000000.00"},
        {-3e9, 2, "-1000000.00"}, {NAN, 2, "0.00"},     {INFINITY, 2, "0.00"},     {-INFINITY, 0, "0"},
        {12.5, 0, "13"},         {-12.5, 0, "-13"},     {800, 0, "800"},           {0.49999999999999994, 0, "0"},
    };
    for (const auto& row : rows) EXPECT_EQ(canvasNumber(row.value, row.places), row.text) << row.value;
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

// At the point (T, b), b the double below T, a vertical segment up at x = 0
// gives exactly T and a horizontal one leftwards at y = 0 gives b: the first
// fails and the second does not, whether chosen, the farthest or in the outline.
TEST(SegmentChoice, AtTheToleranceASegmentFails) {
    const double below = std::nextafter(tolerance, 0.0);
    const std::vector<std::int32_t> segments = {0, 0, 0, 1, 9, 0, 1, 0, 0, 5, 0, 7, 4, 0, 3, 0};
    const std::vector<bool> fails = {true, false, true, false};
    PointJudgement judgement;
    judgement.x = tolerance;
    judgement.y = below;
    judgement.segments = segments.data();
    judgement.segmentCount = 4;
    for (std::size_t limit : {4, 1}) {
        SCOPED_TRACE(limit);
        const SegmentChoice choice = chooseSegments(judgement, limit);
        for (const ChosenSegment& c : choice.chosen) EXPECT_EQ(c.fails, fails[static_cast<std::size_t>(c.index)]) << c.index;
        for (const OutlineSegment& o : choice.outline) EXPECT_EQ(o.fails, fails[static_cast<std::size_t>(o.index)]) << o.index;
        EXPECT_EQ(choice.chosen.size() + choice.outline.size(), 4u);
    }
    // A farthest segment that the point passes is chosen, and not failing.
    const std::vector<std::int32_t> passed = {9, 0, 1, 0, 0, 0, 0, -1};
    judgement.segments = passed.data();
    judgement.segmentCount = 2;
    judgement.farthestSegment = 0;
    const SegmentChoice choice = chooseSegments(judgement, 1);
    ASSERT_EQ(choice.chosen.size(), 1u);
    EXPECT_EQ(choice.chosen[0].index, 0);
    EXPECT_FALSE(choice.chosen[0].fails);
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
