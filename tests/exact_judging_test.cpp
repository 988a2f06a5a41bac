// The judging of a point by the exact distance of the point as read: the
// double distance kept where its proven bound says it is on the right side,
// the exact decision elsewhere, and the figure moved only where the verdict
// moves. Held against the slow reference of oracle/ on generated cases.
#include "checker/judged_distance.h"
#include "checker/point_judging.h"
#include "oracle/distance_cases.h"
#include "oracle/distance_reference.h"
#include "verdict/number_text.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

const double below = std::nextafter(tolerance, 0.0);
const double above = std::nextafter(tolerance, 1.0);
const double huge = std::numeric_limits<double>::max();

PointJudgement judged(double x, double y, const std::vector<std::int32_t>& segments) {
    return judgePoint(x, y, segments.data(), static_cast<std::int32_t>(segments.size() / 4),
                      [](std::int32_t, const std::int32_t*, double) {});
}

std::string described(double x, double y, const std::vector<std::int32_t>& segments) {
    char text[128];
    std::snprintf(text, sizeof text, "(%a, %a) against", x, y);
    std::string s = text;
    for (std::int32_t v : segments) s += " " + std::to_string(v);
    return s;
}

struct AtTheBound {
    const char* what;
    double x, y;
    std::vector<std::int32_t> segments;
    bool accepted;
    const char* line;  // the standard-error figure
    std::int64_t beyond;
};

// Each row is a point whose double distance is within its band of the
// tolerance, or one the double judged wrongly, and what the exact rule makes of it.
const AtTheBound atTheBound[] = {
    {"exactly the tolerance right of a line", tolerance, 5, {0, 0, 0, 1}, false, "0.0000100000", 1},
    {"the double below it", below, 5, {0, 0, 0, 1}, true, "0.0000100000", 0},
    {"the double above it", above, 5, {0, 0, 0, 1}, false, "0.0000100000", 1},
    {"3.4e-22 below the tolerance, where the double is the tolerance", 0x1.a36e2eb1c432dp-17, 0, {0, 0, 3, 4}, true,
     "0.0000100000", 0},
    {"at the tolerance of a line along the x axis", -3, tolerance, {7, 0, 2, 0}, false, "0.0000100000", 1},
    {"the tolerance of one line and inside another", tolerance, 0, {0, 0, 0, 1, 5, 0, 5, 1}, false, "0.0000100000", 1},
    {"far along an empty strip 0.2236 deep, 0.447 outside", 0x1p60, 0x1p59,
     {0, 0, 2, 1, 3, 1, 1, 0}, false, "0.4472135955", 1},
    {"far out, 56.8 outside", 0x1p60, 0x1p59, {-127, 0, -125, 1}, false, "56.7961266285", 1},
    {"farther out, 3.04e9 outside", 0x1p90, 0x1p90, {0, 0, 1, 1, 2147483647, -2147483647, 2147483646, -2147483648},
     false, "3037000498.5618362427", 1},
    {"1.0301e-5 outside, the double 0.0000099527", -1421216508, -1587845930,
     {1663408913, 1858433994, 874301078, 976807826}, false, "0.0000103009", 1},
    {"9.387e-6 inside, the double 0.0000100044", 2038417036.082054, 1850880477.3257096,
     {-2146463544, -2147423765, -592318018, -662567380}, true, "0.0000093867", 0},
    {"T + 3.24e-8 outside, the double 0.0000099893", 386304573.0980093, 192572862.1949962,
     {201356113, -252274706, 533400027, 546374429}, false, "0.0000100324", 1},
    {"on the line of an axis-parallel empty strip far out", 1e18, -2.5, {0, 0, 1, 0, 1, -5, 0, -5}, false,
     "2.5000000000", 2},
    {"past 2^1000, on the line", 1e308, 1e308, {0, 0, 1, 1}, true, "0.0000000000", 0},
    {"past 2^1000, farther than any double", 1.7e308, -1.7e308, {0, 0, 1, 1}, false, "inf", 1},
    {"the largest double, on the far side", huge, huge, {0, 0, -1, 1}, false, "inf", 1},
    {"a segment of no length only", tolerance, 0, {0, 0, 0, 0}, true, "-1000000000.0000000000", 0},
    {"subnormal, at the tolerance of the line through the origin", 0x1p-1074, tolerance, {1, 0, 0, 0}, false,
     "0.0000100000", 1},
};

TEST(ExactJudging, AtTheBound) {
    for (const AtTheBound& row : atTheBound) {
        SCOPED_TRACE(std::string(row.what) + ": " + described(row.x, row.y, row.segments));
        const PointJudgement j = judged(row.x, row.y, row.segments);
        EXPECT_EQ(j.accepted, row.accepted);
        EXPECT_EQ(j.accepted, acceptedExactly(row.x, row.y, row.segments.data(), j.segmentCount));
        EXPECT_EQ(fixedText(j.farthest, 10), row.line);
        EXPECT_EQ(j.beyondTolerance, row.beyond);
    }
}

// Where the double distance is on the exact side it is what is kept, bit for
// bit; where it is not, the figure is moved to that side and no farther than
// it must.
TEST(ExactJudging, TheFigureMovesOnlyToTheExactSide) {
    const std::vector<std::int32_t> s = {1663408913, 1858433994, 874301078, 976807826};
    const double x = -1421216508, y = -1587845930;
    const double v = signedDistance(x, y, s.data());
    ASSERT_LT(v, tolerance);  // the double is inside, the exact distance 1.0301e-5 outside
    const double m = judgedDistance(x, y, distanceBand(x, y), s.data());
    EXPECT_GE(m, tolerance);
    EXPECT_GT(compareDistanceWith(x, y, s.data(), std::nextafter(m, 0.0)), 0);
    EXPECT_LT(compareDistanceWith(x, y, s.data(), std::nextafter(m, 1.0)), 0);

    // At T exactly, and below it, the double is the exact distance.
    // 3.4e-22 inside, where the double and the faithful distance are both T:
    // the figure is the double below it.
    const std::vector<std::int32_t> tilted = {0, 0, 3, 4};
    const double near = 0x1.a36e2eb1c432dp-17;
    ASSERT_EQ(signedDistance(near, 0, tilted.data()), tolerance);
    EXPECT_EQ(judgedDistance(near, 0, distanceBand(near, 0), tilted.data()), below);
    const std::vector<std::int32_t> strip = {0, 0, 0, 1};
    EXPECT_EQ(judgedDistance(tolerance, 0, distanceBand(tolerance, 0), strip.data()), tolerance);
    EXPECT_EQ(judgedDistance(below, 0, distanceBand(below, 0), strip.data()), below);
}

TEST(ExactJudging, PointsNotFiniteAreJudgedAsTheDoubleJudgesThem) {
    const std::int32_t s[4] = {0, 0, 0, 1};
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{nan, 0}, {0, nan}, {inf, 0}, {-inf, 3}, {2, inf}}) {
        SCOPED_TRACE(described(x, y, {0, 0, 0, 1}));
        const double v = signedDistance(x, y, s), m = judgedDistance(x, y, distanceBand(x, y), s);
        EXPECT_TRUE(std::isnan(v) ? std::isnan(m) : m == v);
    }
}

// The error bound of the double distance, 6.01·2^-53·(|x| + |y| + 2^32), against
// the exact distance on the cases that stress it.
TEST(ExactJudging, TheDoubleIsWithinItsBound) {
    std::mt19937_64 random(20270104);
    int held = 0;
    for (int n = 0; n < 20000; ++n) {
        const DistanceCase c = generatedDistanceCase(random);
        if (!(std::fabs(c.x) + std::fabs(c.y) <= 0x1p1000)) continue;
        for (std::int32_t i = 0; i < c.count(); ++i) {
            const std::int32_t* s = c.segments.data() + 4 * i;
            if (s[0] == s[2] && s[1] == s[3]) continue;
            const double v = signedDistance(c.x, c.y, s);
            const double bound = 6.01 * 0x1p-53 * (std::fabs(c.x) + std::fabs(c.y) + 0x1p32);
            SCOPED_TRACE(described(c.x, c.y, std::vector<std::int32_t>(s, s + 4)));
            ASSERT_TRUE(std::isfinite(v));
            EXPECT_GE(compareDistanceWithSum(c.x, c.y, s, v, -bound), 0);
            EXPECT_LE(compareDistanceWithSum(c.x, c.y, s, v, bound), 0);
            ++held;
        }
    }
    EXPECT_GT(held, 20000);
}

// The verdict, the count beyond the tolerance and the figure of every segment
// against the exact rule, on 20,000 generated cases; and the figure is today's
// double wherever that is on the exact side, and otherwise within a unit of
// the last place of the exact distance, or at the tolerance's edge.
TEST(ExactJudging, EveryVerdictIsTheExactOne) {
    std::mt19937_64 random(20270105);
    for (int n = 0; n < 20000; ++n) {
        const DistanceCase c = generatedDistanceCase(random);
        SCOPED_TRACE(described(c.x, c.y, c.segments));
        std::int64_t beyond = 0;
        bool faithful = true, kept = true;
        const PointJudgement j =
            judgePoint(c.x, c.y, c.segments.data(), c.count(), [&](std::int32_t, const std::int32_t* s, double m) {
                if (s[0] == s[2] && s[1] == s[3]) return;
                const bool outside = compareDistanceWith(c.x, c.y, s, tolerance) >= 0;
                beyond += outside;
                const double v = signedDistance(c.x, c.y, s);
                if (beyondTolerance(v) == outside) {
                    kept = kept && (m == v || (std::isnan(m) && std::isnan(v)));
                } else if (m != tolerance && m != below) {
                    faithful = faithful && compareDistanceWith(c.x, c.y, s, std::nextafter(m, -huge)) > 0 &&
                               compareDistanceWith(c.x, c.y, s, std::nextafter(m, huge)) < 0;
                }
            });
        ASSERT_EQ(j.accepted, acceptedExactly(c.x, c.y, c.segments.data(), c.count()));
        ASSERT_EQ(j.accepted, !beyondTolerance(j.counted));
        ASSERT_EQ(j.beyondTolerance, beyond);
        ASSERT_TRUE(kept);
        ASSERT_TRUE(faithful);
    }
}

}  // namespace
