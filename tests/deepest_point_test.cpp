// The linear program of the deepest point against the brute force of every
// triple and every opposite pair of lines, on random answers and on strips and
// triangles at the tolerance: the same t*, the same near-miss finding, and
// every point named accepted by the checker's own code.
#include "answer/witness.h"
#include "checker/signed_distance.h"
#include "region/deepest_point.h"
#include "region/root_sum_sign.h"
#include "region/region.h"
#include "oracle/deepest_point_reference.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();

using Segments = std::vector<std::int32_t>;

std::string described(const Segments& s) {
    std::string text = std::to_string(s.size() / 4) + "\n";
    for (std::size_t i = 0; i < s.size(); ++i) text += std::to_string(s[i]) + (i % 4 == 3 ? "\n" : " ");
    return text;
}

const char* findingName(NearMiss::Finding finding) {
    return finding == NearMiss::Finding::accepted ? "accepted" : finding == NearMiss::Finding::none ? "none" : "refused";
}

// What t* says of an empty region: at or above the tolerance no point is
// accepted, which the program must prove; below it, some point may be.
const char* expectedFinding(long double t) { return t >= static_cast<long double>(tolerance) ? "none" : "some"; }

// Where no point is accepted, the checker refuses the doubles around the
// deepest point and far along every line, where a strip's rounding once let
// points in.
void expectEveryPointRefused(const Segments& segments, const DeepestPoint& deepest) {
    const std::int32_t m = static_cast<std::int32_t>(segments.size() / 4);
    std::vector<PlanePoint> points;
    const double x = static_cast<double>(deepest.x), y = static_cast<double>(deepest.y);
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            double px = x, py = y;
            for (int k = 0; k < std::abs(dx); ++k) px = std::nextafter(px, dx * 1e300);
            for (int k = 0; k < std::abs(dy); ++k) py = std::nextafter(py, dy * 1e300);
            points.push_back({px, py});
        }
    }
    for (std::int32_t i = 0; i < m; ++i) {
        const std::int32_t* s = segments.data() + 4 * static_cast<std::size_t>(i);
        const double ux = static_cast<double>(std::int64_t{s[2]} - s[0]), uy = static_cast<double>(std::int64_t{s[3]} - s[1]);
        const double length = std::hypot(ux, uy);
        if (length == 0) continue;
        for (double far : {1e6, 1e12, 1e18, -1e6, -1e12, -1e18}) {
            points.push_back({s[0] + far * ux / length, s[1] + far * uy / length});
            points.push_back({x + far * ux / length, y + far * uy / length});
        }
    }
    for (const PlanePoint& p : points) {
        EXPECT_FALSE(checkerAccepts(p.x, p.y, segments.data(), m))
            << described(segments) << "accepts " << p.x << " " << p.y;
    }
}

// The program's t*, its near miss or witness, against the reference.
void expectAgreement(const Segments& segments) {
    const std::int32_t m = static_cast<std::int32_t>(segments.size() / 4);
    Segments shuffled = segments;
    const DeepestPoint deepest = findDeepestPoint(shuffled.data(), m);
    ASSERT_EQ(shuffled, segments) << "the segments are not put back\n" << described(segments);
    const ReferenceDepth reference = referenceDepth(segments.data(), m);
    ASSERT_EQ(deepest.unbounded, reference.unbounded) << described(segments);
    // The reference's two bounds meet but for their rounding (113 bits), and
    // the program's t* lies between them to 1e-9 relative; so does its own
    // claim on its rounding, at the tolerance.
    const long double t = -deepest.depth;
    const long double agreed =
        1e-9L * std::fmax(std::fabs(reference.lower), std::fabs(reference.upper)) + 2 * reference.rounding;
    if (!reference.unbounded) {
        ASSERT_LE(reference.upper - reference.lower, agreed) << described(segments);
        ASSERT_TRUE(t >= reference.lower - agreed && t <= reference.upper + agreed)
            << described(segments) << "depth " << static_cast<double>(deepest.depth) << ", reference t* from "
            << static_cast<double>(reference.lower) << " to " << static_cast<double>(reference.upper);
        if (std::fabs(t - static_cast<long double>(tolerance)) < 1e-6L) {
            ASSERT_LE(deepest.depthAbove, agreed) << described(segments);
            ASSERT_LE(deepest.depthBelow, agreed) << described(segments);
        }
    }
    const Region region(segments.data(), m);
    if (region.kind() == RegionKind::empty) {
        ASSERT_FALSE(reference.unbounded);
        const NearMiss miss = findNearMiss(deepest, segments.data(), m);
        // Where the reference's bounds straddle the tolerance, either finding is true.
        const long double lower = reference.lower - reference.rounding, upper = reference.upper + reference.rounding;
        if (std::string(expectedFinding(lower)) == expectedFinding(upper)) {
            EXPECT_STREQ(miss.finding == NearMiss::Finding::none ? "none" : "some", expectedFinding(upper))
                << described(segments);
        }
        if (miss.finding != NearMiss::Finding::none) {
            ASSERT_TRUE(miss.point.has_value());
            EXPECT_EQ(checkerAccepts(miss.point->x, miss.point->y, segments.data(), m), miss.pointAccepted)
                << described(segments);
        }
        if (miss.finding == NearMiss::Finding::accepted) {
            EXPECT_TRUE(miss.pointAccepted) << described(segments);
        }
        if (miss.finding == NearMiss::Finding::none) expectEveryPointRefused(segments, deepest);
        return;
    }
    std::optional<PlanePoint> witness = findWitness(region, &deepest, segments.data(), m);
    if (!witness) witness = findWitnessNear(deepest, segments.data(), m);
    ASSERT_TRUE(witness.has_value()) << described(segments);
    EXPECT_TRUE(checkerAccepts(witness->x, witness->y, segments.data(), m)) << described(segments);
}

// Coordinates from a small set of values, where parallel and opposite lines
// and lines through one point are common, or from the whole 32-bit range.
struct Draw {
    std::string what;
    std::vector<std::int32_t> values;  // empty: the whole 32-bit range
    int answers;
};
PRINTS_AS_WHAT(Draw)

const Draw draws[] = {
    {"from minus one to one", {-1, 0, 1}, 2500},
    {"from minus three to three", {-3, -2, -1, 0, 1, 2, 3}, 2500},
    {"the ends of the range", {lowest, lowest + 1, -1, 0, 1, highest - 1, highest}, 2500},
    {"the whole range", {}, 2500},
};

class RandomAnswers : public testing::TestWithParam<Draw> {};

TEST_P(RandomAnswers, DepthAndFindingAgreeWithTheReference) {
    const Draw& draw = GetParam();
    std::mt19937_64 random(20261222);
    for (int n = 0; n < draw.answers; ++n) {
        const int m = static_cast<int>(random() % 15);
        Segments s(4 * static_cast<std::size_t>(m));
        for (std::int32_t& v : s) {
            v = draw.values.empty() ? static_cast<std::int32_t>(static_cast<std::uint32_t>(random()))
                                    : draw.values[random() % draw.values.size()];
        }
        expectAgreement(s);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, RandomAnswers, testing::ValuesIn(draws), ROW_NAMES);

// x·p + y·q = gcd(p, q).
void bezout(std::int64_t p, std::int64_t q, std::int64_t& x, std::int64_t& y) {
    if (q == 0) {
        x = p < 0 ? -1 : 1;
        y = 0;
        return;
    }
    std::int64_t x1 = 0, y1 = 0;
    bezout(q, p % q, x1, y1);
    x = y1;
    y = x1 - (p / q) * y1;
}

std::int64_t gcd(std::int64_t p, std::int64_t q) { return q == 0 ? (p < 0 ? -p : p) : gcd(q, p % q); }

// Lattice directions of length near 1/(2·tolerance): two opposite lines one
// lattice step apart, or a triangle of area 1/2 around such a side, come
// within 1e-6 of the tolerance.
struct NearTolerance {
    std::mt19937_64 random{20261223};

    std::int64_t in(std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(high - low + 1));
    }
    void direction(std::int64_t& p, std::int64_t& q) {
        do {
            p = in(45455, 55555);
            q = in(-3000, 3000);
        } while (gcd(p, q) != 1);
        if (random() % 2) p = -p;
        if (random() % 2) std::swap(p, q);
    }

    // A strip, empty or not, and up to two lines across it.
    Segments strip() {
        std::int64_t p, q, e, f;
        direction(p, q);
        // q·e − p·f = ±1: the second line one lattice step from the first.
        bezout(q, -p, e, f);
        const std::int64_t side = random() % 2 ? 1 : -1;
        e *= side;
        f *= side;
        const std::int64_t x = in(-30000, 30000), y = in(-30000, 30000);
        Segments s = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), static_cast<std::int32_t>(x + p),
                      static_cast<std::int32_t>(y + q),
                      static_cast<std::int32_t>(x + e + p), static_cast<std::int32_t>(y + f + q),
                      static_cast<std::int32_t>(x + e), static_cast<std::int32_t>(y + f)};
        const int across = static_cast<int>(random() % 3);
        for (int c = 0; c < across; ++c) {
            const std::int64_t at = in(-2, 2), tilt = in(-3, 3), way = random() % 2 ? 1 : -1;
            const std::int64_t cx = x + at * p / 2, cy = y + at * q / 2;
            s.insert(s.end(), {static_cast<std::int32_t>(cx), static_cast<std::int32_t>(cy),
                               static_cast<std::int32_t>(cx + way * (tilt - q)), static_cast<std::int32_t>(cy + way * p)});
        }
        return s;
    }

    // A thin triangle of area 1/2, its inradius 1 over its perimeter, either way round.
    Segments triangle() {
        for (;;) {
            std::int64_t p, q, e, f;
            direction(p, q);
            // p·f − q·e = 1: the third corner one lattice step off the first
            // side, moved along it by whole sides to lie beside it.
            bezout(p, -q, f, e);
            const long double along = static_cast<long double>(e * p + f * q) / static_cast<long double>(p * p + q * q);
            const std::int64_t k = -static_cast<std::int64_t>(std::floor(along));
            e += k * p;
            f += k * q;
            const long double perimeter = std::hypot(static_cast<long double>(p), static_cast<long double>(q)) +
                                          std::hypot(static_cast<long double>(e), static_cast<long double>(f)) +
                                          std::hypot(static_cast<long double>(p - e), static_cast<long double>(q - f));
            if (std::fabs(1 / perimeter - static_cast<long double>(tolerance)) > 1e-6L) continue;
            const std::int64_t x = in(-30000, 30000), y = in(-30000, 30000);
            const std::int64_t corners[3][2] = {{x, y}, {x + p, y + q}, {x + e, y + f}};
            const bool clockwise = random() % 2;
            Segments s;
            for (int c = 0; c < 3; ++c) {
                const int from = clockwise ? (3 - c) % 3 : c, to = clockwise ? (5 - c) % 3 : (c + 1) % 3;
                s.insert(s.end(), {static_cast<std::int32_t>(corners[from][0]), static_cast<std::int32_t>(corners[from][1]),
                                   static_cast<std::int32_t>(corners[to][0]), static_cast<std::int32_t>(corners[to][1])});
            }
            return s;
        }
    }
};

TEST(NearTheTolerance, StripsAndTrianglesAgreeWithTheReference) {
    NearTolerance make;
    for (int n = 0; n < 2000; ++n) {
        expectAgreement(n % 2 == 0 ? make.strip() : make.triangle());
        if (HasFatalFailure()) return;
    }
}

// Answers at the bound, their t* told against T, the double nearest 1e-5:
// each finding proved by t* exactly, or by a point the checker accepts.
struct AtTheBound {
    std::string what;
    Segments segments;
    const char* finding;
};
PRINTS_AS_WHAT(AtTheBound)

const AtTheBound atTheBound[] = {
    // t* = T + 3.17e-12, where the checker's doubles accept 130.39767000876603 -19.942212188806494.
    {"a triangle above by 3.2e-12",
     {20911045, 0, 21959621, 1, 523456, -906795, -523456, 907207, 611369, 781239, -611077, -781239},
     "none"},
    // Lines one lattice step apart across (49999, 316): t* = T + 2.86e-13.
    {"a tilted strip above by 2.9e-13", {1000, -2000, 50999, -1684, 65081, -1595, 15082, -1911}, "none"},
    // Across (50000, 1): t* = T − 2.0e-15, and some doubles are in the 4e-15 left.
    {"a tilted strip below by 2.0e-15", {1000, -2000, 51000, -1999, 51001, -1999, 1001, -2000}, "accepted"},
    // t* = T − 2.0e-10 near 2^30, where the accepted strip is 600 times thinner
    // than the doubles' step: only the walk along it finds one.
    {"a strip below by 2.0e-10, far out",
     {1073754169, 1073796145, 1073804170, 1073796167, 1073824625, 1073796176, 1073774624, 1073796154,
      1073904172, 1073796211, 1073904157, 1073846212},
     "accepted"},
};

TEST(ThinWedge, HoldsADoubleFarOut) {
    // Two lines whose normals are 2^-62 from opposite: the region widens by
    // 2^-62 a unit out, as the doubles' step does, and the squares' points
    // lie 0.707 outside it.
    const Segments wedge = {1, -2147483647, 2147483646, -1, 2147483647, -1, 1, -2147483648};
    Segments shuffled = wedge;
    const DeepestPoint deepest = findDeepestPoint(shuffled.data(), 2);
    const Region region(wedge.data(), 2);
    ASSERT_EQ(region.kind(), RegionKind::area);
    const std::optional<PlanePoint> witness = findWitness(region, &deepest, wedge.data(), 2);
    ASSERT_TRUE(witness.has_value());
    EXPECT_TRUE(checkerAccepts(witness->x, witness->y, wedge.data(), 2));
    EXPECT_GT(std::fabs(witness->x), 1e18);
}

class NearMissAtTheBound : public testing::TestWithParam<AtTheBound> {};

TEST_P(NearMissAtTheBound, FindingIsProved) {
    const AtTheBound& row = GetParam();
    Segments segments = row.segments;
    const std::int32_t m = static_cast<std::int32_t>(segments.size() / 4);
    ASSERT_EQ(Region(row.segments.data(), m).kind(), RegionKind::empty);
    const DeepestPoint deepest = findDeepestPoint(segments.data(), m);
    const NearMiss miss = findNearMiss(deepest, row.segments.data(), m);
    EXPECT_STREQ(findingName(miss.finding), row.finding);
    if (miss.finding == NearMiss::Finding::accepted) {
        EXPECT_TRUE(checkerAccepts(miss.point->x, miss.point->y, row.segments.data(), m));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, NearMissAtTheBound, testing::ValuesIn(atTheBound), ROW_NAMES);

// Sums of roots that cancel exactly, or miss 0 by less than long double can
// tell: the integers decide them.
struct RootSum {
    std::string what;
    long long a0;
    std::vector<std::pair<long long, long long>> terms;  // a·√n
    int sign;
};
PRINTS_AS_WHAT(RootSum)

const RootSum rootSums[] = {
    {"a root less its equal", 0, {{1, 8}, {-2, 2}}, 0},
    {"one more than a root less its equal", 1, {{1, 8}, {-2, 2}}, 1},
    {"three roots that cancel", 0, {{3, 2}, {3, 8}, {-3, 18}}, 0},
    {"three roots that cancel, less one", -1, {{3, 2}, {3, 8}, {-3, 18}}, -1},
    {"a root just above a whole number", -1000000000, {{1, 1000000000000000001}}, 1},
    {"a root just below a whole number", -1000000000, {{1, 999999999999999999}}, -1},
    {"two roots that nearly cancel a third", 0, {{1, 1000000000000000001}, {1, 999999999999999999}, {-2, 1000000000000000000}}, -1},
    {"no term", -3, {}, -1},
};

class RootSumSign : public testing::TestWithParam<RootSum> {};

TEST_P(RootSumSign, IsExact) {
    const RootSum& row = GetParam();
    std::vector<root_sum::RootTerm> terms;
    for (const auto& t : row.terms) terms.push_back({ExactInteger::of(t.first), ExactInteger::of(t.second)});
    EXPECT_EQ(root_sum::sign(ExactInteger::of(row.a0), terms.data(), static_cast<int>(terms.size())), row.sign);
    // Scaled far up, where the interval is as blind and the squarings as wide as t* against T makes them.
    std::vector<root_sum::RootTerm> scaled;
    for (const root_sum::RootTerm& t : terms) scaled.push_back({t.a.shifted(110), t.n});
    EXPECT_EQ(root_sum::sign(ExactInteger::of(row.a0).shifted(110), scaled.data(), static_cast<int>(scaled.size())),
              row.sign);
}

INSTANTIATE_TEST_SUITE_P(Rows, RootSumSign, testing::ValuesIn(rootSums), ROW_NAMES);

}  // namespace
