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
        // Not only no pair of the three: no pair of all the segments.
        const std::int32_t m = static_cast<std::int32_t>(s.size() / 4);
        for (std::int32_t p = 0; p < m; ++p) {
            for (std::int32_t q = p + 1; q < m; ++q) {
                EXPECT_FALSE(referenceLeavesNoPoint(s, {p, q})) << "segments " << p << " and " << q << " would do\n"
                                                               << described(s);
            }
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
        expectNamedLeaveNoPoint(s, findEmptyingSegments(region, &deepest, s.data(), m));
        // Without the basis, the envelopes' decisive segments alone.
        expectNamedLeaveNoPoint(s, findEmptyingSegments(region, nullptr, s.data(), m));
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
        const EmptyingSegments named = findEmptyingSegments(region, lead, turnedDodecagon.data(), 12);
        ASSERT_EQ(named.count, 3);
        EXPECT_EQ(std::vector<std::int32_t>(named.places, named.places + 3), (std::vector<std::int32_t>{2, 3, 4}));
    }
}

TEST(EmptyingSegments, NoneForARegionWithPoints) {
    const Segments square = {0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0, 1, 0, 1, 0, 0};
    EXPECT_EQ(findEmptyingSegments(Region(square.data(), 4), nullptr, square.data(), 4).count, 0);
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
            const EmptyingSegments named = findEmptyingSegments(region, lead, s.data(), m);
            EXPECT_EQ(named.count, 2) << described(s);
            expectNamedLeaveNoPoint(s, named);
        }
    }
}

// The region of the validator's guide, empty: the basis names segments 2,
// 4 and 6 (from 1), yet 4 and 5 alone are a strip with no point, y <= -2
// against y >= -1.
TEST(EmptyingSegments, APairHiddenBehindABasisOfThree) {
    const Segments s = {1, 1, 0, 2, 0, 2, -1, 1, 1, 0, -1, 2, -1, -2, -2, -2, -2, -1, 1, -1, -1, 1, 1, 2};
    const Region region(s.data(), 6);
    Segments shuffled = s;
    const DeepestPoint deepest = findDeepestPoint(shuffled.data(), 6);
    for (const DeepestPoint* lead : {&deepest, static_cast<const DeepestPoint*>(nullptr)}) {
        const EmptyingSegments named = findEmptyingSegments(region, lead, s.data(), 6);
        EXPECT_EQ(named.list(), (std::vector<std::int32_t>{3, 4}));
    }
}

// Of each direction the strictest, and of the pairs that leave no point the
// first in the answer's order; of two segments on one line, the first.
TEST(OppositePair, StrictestOfEachDirectionAndTheFirstPair) {
    const struct {
        const char* what;
        Segments segments;
        std::vector<std::int32_t> named;
    } rows[] = {
        {"none facing", {0, 0, 1, 0, 0, 0, 0, 1, 5, 5, 4, 6}, {}},
        {"a strip with points", {0, 0, 1, 0, 0, 1, -1, 1}, {}},
        {"lines that touch", {0, 0, 1, 0, 0, 0, -1, 0}, {}},
        {"the strictest of a direction", {0, 0, 1, 0, 0, 5, 2, 5, 9, 3, 8, 3}, {1, 2}},
        {"the first of two on one line", {0, 0, 1, 0, 3, 5, 5, 5, 0, 5, 2, 5, 9, 3, 8, 3}, {1, 3}},
        {"the first of two pairs", {0, 0, 0, 1, 0, 0, 1, 0, 1, 1, 1, 0, 4, -1, 3, -1}, {0, 2}},
        {"directions that are multiples", {0, 0, 3, 0, 7, -2, 5, -2}, {0, 1}},
        {"nearly opposite at the ends of the range",
         {highest, lowest, lowest, highest, lowest, highest - 1, highest, lowest},
         {}},
        {"a thin strip at the ends of the range",
         {lowest, lowest, highest, lowest, highest, lowest + 1, lowest, lowest + 1},
         {}},
        {"the ends of the range apart", {lowest, highest, highest, highest, highest, lowest, lowest, lowest}, {0, 1}},
        {"along the diagonal of the range", {lowest, lowest, highest, highest, 1, 0, 0, -1}, {0, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const EmptyingSegments found =
            findOppositePair(row.segments.data(), static_cast<std::int32_t>(row.segments.size() / 4));
        EXPECT_EQ(found.list(), row.named);
    }
}

// Against every pair by the reference: a pair is found exactly when one
// leaves no point, and the one found does.
TEST(OppositePair, FoundExactlyWhenAPairLeavesNoPoint) {
    std::mt19937_64 random(20270104);
    // Small values, where lines meet and repeat, and at times the ends of the range.
    const std::int32_t values[] = {-2, -1, 0, 1, 2, lowest, highest};
    int withPair = 0;
    for (int round = 0; round < 3000; ++round) {
        const int m = 2 + static_cast<int>(random() % 5);
        const std::size_t kinds = round % 2 == 0 ? 5 : 7;
        Segments s(4 * static_cast<std::size_t>(m));
        for (std::int32_t& v : s) v = values[random() % kinds];
        bool anyPair = false;
        for (std::int32_t p = 0; p < m && !anyPair; ++p) {
            for (std::int32_t q = p + 1; q < m && !anyPair; ++q) anyPair = referenceLeavesNoPoint(s, {p, q});
        }
        const EmptyingSegments found = findOppositePair(s.data(), m);
        ASSERT_EQ(found.count == 2, anyPair) << described(s);
        if (anyPair) {
            ++withPair;
            ASSERT_TRUE(referenceLeavesNoPoint(s, found.list())) << described(s);
        }
    }
    EXPECT_GT(withPair, 100);
}

}  // namespace
