// The linear program of the deepest point against the brute force of every
// triple and every opposite pair of lines, on random answers and on strips and
// triangles at the tolerance: the same t*, the same near-miss finding, and
// every point named accepted by the checker's own code.
#include "answer/witness.h"
#include "checker/signed_distance.h"
#include "region/deepest_point.h"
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
constexpr long double band = 1e-12L;

using Segments = std::vector<std::int32_t>;

std::string described(const Segments& s) {
    std::string text = std::to_string(s.size() / 4) + "\n";
    for (std::size_t i = 0; i < s.size(); ++i) text += std::to_string(s[i]) + (i % 4 == 3 ? "\n" : " ");
    return text;
}

const char* findingName(NearMiss::Finding finding) {
    return finding == NearMiss::Finding::accepted ? "accepted" : finding == NearMiss::Finding::none ? "none" : "rounding";
}

// What t* says the checker makes of an empty region.
const char* expectedFinding(long double t) {
    const long double limit = tolerance;
    if (t < limit * (1 - band)) return "accepted";
    if (t > limit * (1 + band)) return "none";
    return "rounding";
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
        // Where the reference's bounds straddle the band's edge, either finding is true.
        if (std::string(expectedFinding(reference.lower)) == expectedFinding(reference.upper)) {
            EXPECT_STREQ(findingName(miss.finding), expectedFinding(reference.upper)) << described(segments);
        }
        if (miss.finding != NearMiss::Finding::none) {
            ASSERT_TRUE(miss.point.has_value());
            EXPECT_EQ(checkerAccepts(miss.point->x, miss.point->y, segments.data(), m), miss.pointAccepted)
                << described(segments);
        }
        if (miss.finding == NearMiss::Finding::accepted) {
            EXPECT_TRUE(miss.pointAccepted) << described(segments);
        }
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

// The finding from the depth alone, on one strip empty by 9.5e-6 whose
// deepest point the checker accepts, and on a point far from it.
struct Band {
    std::string what;
    long double t;  // the depth told is −t
    long double x;
    const char* finding;
    bool accepted;
};
PRINTS_AS_WHAT(Band)

const long double limit = tolerance;

const Band bands[] = {
    {"below the band", limit * (1 - 2 * band), 26316.5L, "accepted", true},
    {"within the band, below", limit * (1 - band / 2), 26316.5L, "rounding", true},
    {"within the band, above", limit * (1 + band / 2), 26316.5L, "rounding", true},
    {"above the band", limit * (1 + 2 * band), 26316.5L, "none", false},
    {"below the band, every point tried refused", limit / 2, 1e6L, "rounding", false},
};

class NearMissBand : public testing::TestWithParam<Band> {};

TEST_P(NearMissBand, FindingFollowsTheDepth) {
    const Band& row = GetParam();
    const Segments strip = {0, 0, 52632, 1, 52633, 1, 1, 0};
    DeepestPoint deepest;
    deepest.unbounded = false;
    deepest.depth = -row.t;
    deepest.x = row.x;
    deepest.y = 0.5L;
    const NearMiss miss = findNearMiss(deepest, strip.data(), 2);
    EXPECT_STREQ(findingName(miss.finding), row.finding);
    EXPECT_EQ(miss.pointAccepted, row.accepted);
    if (row.accepted) {
        EXPECT_EQ(miss.point->x, 26316.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, NearMissBand, testing::ValuesIn(bands), ROW_NAMES);

}  // namespace
