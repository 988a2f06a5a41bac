// The few segments named for an empty region against the slow exact region:
// they alone leave no point, and no fewer of them do; on random empty
// regions, from the deepest point's basis and from the envelopes' decisive
// segments alike, and on a polygon with one edge turned round.
#include "region/deepest_point.h"
#include "region/emptying_segments.h"
#include "region/region.h"
#include "oracle/region_reference.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Segments = std::vector<std::int32_t>;

std::string described(const Segments& s) {
    std::string text = std::to_string(s.size() / 4) + "\n";
    for (std::size_t i = 0; i < s.size(); ++i) text += std::to_string(s[i]) + (i % 4 == 3 ? "\n" : " ");
    return text;
}

// Whether the given segments alone leave no point, by the reference.
bool referenceLeavesNoPoint(const Segments& all, const std::vector<std::int32_t>& places) {
    Segments alone;
    for (std::int32_t p : places) alone.insert(alone.end(), all.begin() + 4 * p, all.begin() + 4 * p + 4);
    return referenceRegion(alone.data(), static_cast<std::int32_t>(places.size())).kind == RegionKind::empty;
}

void expectNamedLeaveNoPoint(const Segments& s, const EmptyingSegments& named) {
    ASSERT_TRUE(named.count == 2 || named.count == 3) << described(s);
    std::vector<std::int32_t> places(named.places, named.places + named.count);
    for (std::size_t k = 1; k < places.size(); ++k) ASSERT_LT(places[k - 1], places[k]) << described(s);
    EXPECT_TRUE(referenceLeavesNoPoint(s, places)) << described(s);
    if (named.count == 3) {
        for (int skipped = 0; skipped < 3; ++skipped) {
            std::vector<std::int32_t> pair;
            for (int k = 0; k < 3; ++k) {
                if (k != skipped) pair.push_back(places[k]);
            }
            EXPECT_FALSE(referenceLeavesNoPoint(s, pair)) << "a pair would do\n" << described(s);
        }
    }
}

struct Draw {
    std::string what;
    std::vector<std::int32_t> values;  // empty: the whole 32-bit range
};
PRINTS_AS_WHAT(Draw)

constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();

const Draw draws[] = {
    {"from minus one to one", {-1, 0, 1}},
    {"from minus three to three", {-3, -2, -1, 0, 1, 2, 3}},
    {"the ends of the range", {lowest, lowest + 1, -1, 0, 1, highest - 1, highest}},
    {"the whole range", {}},
};

class RandomEmptyRegions : public testing::TestWithParam<Draw> {};

TEST_P(RandomEmptyRegions, NamedSegmentsAloneLeaveNoPoint) {
    const Draw& draw = GetParam();
    std::mt19937_64 random(20261226);
    int empty = 0;
    while (empty < 40) {
        const int m = 2 + static_cast<int>(random() % 14);
        Segments s(4 * static_cast<std::size_t>(m));
        for (std::int32_t& v : s) {
            v = draw.values.empty() ? static_cast<std::int32_t>(static_cast<std::uint32_t>(random()))
                                    : draw.values[random() % draw.values.size()];
        }
        const Region region(s.data(), m);
        if (region.kind() != RegionKind::empty) continue;
        ++empty;
        Segments shuffled = s;
        const DeepestPoint deepest = findDeepestPoint(shuffled.data(), m);
        expectNamedLeaveNoPoint(s, findEmptyingSegments(region, &deepest, s.data()));
        // Without the basis, the envelopes' decisive segments alone.
        expectNamedLeaveNoPoint(s, findEmptyingSegments(region, nullptr, s.data()));
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, RandomEmptyRegions, testing::ValuesIn(draws), ROW_NAMES);

// The dodecagon of examples/inside, its fourth edge turned round and moved
// 2,500 units out: the two edges beside it keep every point from it.
const Segments turnedDodecagon = {1000, 0, 866, 500,     866, 500, 500, 866,   500, 866, 0, 1000,
                                  -1147, 3281, -647, 3415, -500, 866, -866, 500, -866, 500, -1000, 0,
                                  -1000, 0, -866, -500,  -866, -500, -500, -866, -500, -866, 0, -1000,
                                  0, -1000, 500, -866,   500, -866, 866, -500,  866, -500, 1000, 0};

TEST(EmptyingSegments, DodecagonWithAnEdgeTurnedRound) {
    const Region region(turnedDodecagon.data(), 12);
    Segments shuffled = turnedDodecagon;
    const DeepestPoint deepest = findDeepestPoint(shuffled.data(), 12);
    for (const DeepestPoint* lead : {&deepest, static_cast<const DeepestPoint*>(nullptr)}) {
        const EmptyingSegments named = findEmptyingSegments(region, lead, turnedDodecagon.data());
        ASSERT_EQ(named.count, 3);
        EXPECT_EQ(std::vector<std::int32_t>(named.places, named.places + 3), (std::vector<std::int32_t>{2, 3, 4}));
    }
}

TEST(EmptyingSegments, NoneForARegionWithPoints) {
    const Segments square = {0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0, 1, 0, 1, 0, 0};
    EXPECT_EQ(findEmptyingSegments(Region(square.data(), 4), nullptr, square.data()).count, 0);
}

// Two opposite edges, and a vertical pair, which the envelopes meet as the
// region's left and right sides rather than as lines of an envelope.
TEST(EmptyingSegments, OppositePairsAreTwo) {
    const Segments rows[] = {
        {0, 0, 10, 0, 5, 5, 0, 3, 10, -1, 0, -1},      // y >= 0, y <= -1, and one beside
        {0, -10, 0, 0, 3, 5, 0, 5, 2, 10, 2, 0},       // x <= 0 and x >= 2
    };
    for (const Segments& s : rows) {
        const std::int32_t m = static_cast<std::int32_t>(s.size() / 4);
        const Region region(s.data(), m);
        Segments shuffled = s;
        const DeepestPoint deepest = findDeepestPoint(shuffled.data(), m);
        for (const DeepestPoint* lead : {&deepest, static_cast<const DeepestPoint*>(nullptr)}) {
            const EmptyingSegments named = findEmptyingSegments(region, lead, s.data());
            EXPECT_EQ(named.count, 2) << described(s);
            expectNamedLeaveNoPoint(s, named);
        }
    }
}

}  // namespace
