// The exact region against the slow reference on random answers, a table of
// named regions with their kinds, the region clipped to a box, and a witness
// for each region that is not empty, judged by the checker's own code.
#include "answer/witness.h"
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

// The distance between these two ends is 2^32 − 1, which no longer fits in 32 bits, so coordinates
// taken from here make the region's arithmetic leave the width of its input.
constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();

// The result is a plain pointer. Callers wrap one side of a comparison in std::string, so that the
// letters are compared and not the addresses.
const char* kindName(RegionKind kind) {
    return kind == RegionKind::empty ? "empty" : kind == RegionKind::area ? "area" : "degenerate";
}

// Used in failure messages: the coordinates in input order, four to a segment, ready to be copied
// into a row of namedRegions.
std::string described(const std::vector<std::int32_t>& s) {
    std::string text;
    for (std::int32_t v : s) text += std::to_string(v) + " ";
    return text;
}

// Coordinates drawn from a small set of values: from tiny ranges, where
// parallel and coincident lines, duplicates and points are common, to the
// ends of the 32-bit range.
struct Draw {
    std::string what;
    std::vector<std::int32_t> values;  // empty: the whole 32-bit range
    // Inclusive: the number of segments is drawn from 0 up to this.
    int maxSegments;
    int answers;
};

const Draw draws[] = {
    {"from minus one to one", {-1, 0, 1}, 6, 60000},
    {"from minus three to three", {-3, -2, -1, 0, 1, 2, 3}, 7, 60000},
    {"the ends of the range", {lowest, lowest + 1, -1, 0, 1, highest - 1, highest}, 6, 40000},
    {"the whole range", {}, 6, 40000},
    {"the whole range, many segments", {}, 14, 4000},
};

class RandomRegions : public testing::TestWithParam<Draw> {};

TEST_P(RandomRegions, DecisionEqualsTheReference) {
    const Draw& draw = GetParam();
    // The fixed seed gives each row the same answers on every run, so a failure can be repeated.
    std::mt19937_64 random(20261221);
    for (int n = 0; n < draw.answers; ++n) {
        // The remainder is taken by maxSegments + 1, so 6 gives 0 to 6 segments, and the answer
        // with no segments is tested too.
        const int m = static_cast<int>(random() % static_cast<unsigned>(draw.maxSegments + 1));
        std::vector<std::int32_t> s(4 * static_cast<std::size_t>(m));
        for (std::int32_t& v : s) {
            // For the whole range the low 32 bits of the draw are kept and read as signed, so
            // every 32-bit value can come up.
            v = draw.values.empty() ? static_cast<std::int32_t>(static_cast<std::uint32_t>(random()))
                                    : draw.values[random() % draw.values.size()];
        }
        const Region region(s.data(), m);
        const ReferenceRegion reference = referenceRegion(s.data(), m);
        ASSERT_EQ(kindName(region.kind()), std::string(kindName(reference.kind))) << described(s);
        // An empty region has no meaningful bound, so the two sides need not agree on one.
        if (reference.kind != RegionKind::empty) {
            ASSERT_EQ(region.bounded(), reference.bounded) << described(s);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, RandomRegions, testing::ValuesIn(draws), ROW_NAMES);

// A row holds its segments as x1, y1, x2, y2. The region is what lies on the left of every segment
// or on its line: {0, 0, 1, 0} means y >= 0.
struct NamedRegion {
    std::string what;
    std::vector<std::int32_t> segments;
    RegionKind kind;
    // Not looked at when kind is empty; those rows just say false.
    bool bounded;
};
PRINTS_AS_WHAT(NamedRegion)

constexpr std::int32_t d = highest;  // 2^31 − 1

// Direction decides a row as much as position. The clockwise square asks for x <= 0, y >= 2, x >=
// 2 and y <= 0 at once, so it is empty. The single point of three lines asks for y >= 0, x >= y
// and x <= −y, which leaves (0, 0). A segment of zero length sets no condition, so a row of
// nothing else is the whole plane.
const NamedRegion namedRegions[] = {
    {"square counter-clockwise", {0, 0, 2, 0, 2, 0, 2, 2, 2, 2, 0, 2, 0, 2, 0, 0}, RegionKind::area, true},
    {"square clockwise", {0, 0, 0, 2, 0, 2, 2, 2, 2, 2, 2, 0, 2, 0, 0, 0}, RegionKind::empty, false},
    {"half-plane", {0, 0, 1, 0}, RegionKind::area, false},
    {"strip", {0, 0, 1, 0, 1, 1, 0, 1}, RegionKind::area, false},
    {"strip of width zero is a line", {0, 0, 1, 0, 5, 0, -3, 0}, RegionKind::degenerate, false},
    {"line from two opposite segments", {0, 0, 1, 0, 1, 0, 0, 0}, RegionKind::degenerate, false},
    {"single point", {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}, RegionKind::degenerate, true},
    {"single point of three lines", {0, 0, 1, 0, 0, 0, -1, -1, 0, 0, -1, 1}, RegionKind::degenerate, true},
    {"open upwards from three lines", {0, 0, 2, 1, -2, 1, 0, 0, 0, -3, 0, 0}, RegionKind::area, false},
    {"ray", {0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0}, RegionKind::degenerate, false},
    {"segment", {0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 3, 0, 3, 1}, RegionKind::degenerate, true},
    {"wedge", {0, 0, 1, 0, 0, 1, 0, 0}, RegionKind::area, false},
    {"no segments", {}, RegionKind::area, false},
    {"zero-length only", {3, 3, 3, 3, lowest, highest, lowest, highest}, RegionKind::area, false},
    {"duplicates and a zero-length segment", {0, 0, 2, 0, 0, 0, 2, 0, 2, 0, 0, 2, 7, 7, 7, 7, 0, 2, 0, 0},
     RegionKind::area, true},
    {"parallel lines facing away", {0, 1, 1, 1, 1, 0, 0, 0}, RegionKind::empty, false},
    {"all lines parallel, one way", {0, 0, 1, 0, 5, 3, 9, 3, -4, -2, 8, -2}, RegionKind::area, false},
    // Each lies 2^-31 beyond the other: no point of the plane is on both
    // sides, but the checker's tolerance lets points through.
    {"strip of negative width 2^-31", {0, 0, d, 1, 1, 0, 1 - d, -1}, RegionKind::empty, false},
    {"corners at plus and minus 2^31",
     {lowest, lowest, highest, lowest, highest, lowest, highest, highest, highest, highest, lowest, lowest},
     RegionKind::area, true},
    {"diagonal of the whole range both ways", {lowest, lowest, highest, highest, highest, highest, lowest, lowest},
     RegionKind::degenerate, false},
    // Lines of slopes 1/d and 1/(d−1) meet near x = −2^62, far beyond 32 bits.
    {"triangle with a corner far beyond 32 bits", {0, 0, d, 1, d - 1, 2, 0, 1, 0, 0, 0, 1}, RegionKind::area, true},
    {"vertical strip", {0, 1, 0, 0, 3, 0, 3, 1}, RegionKind::area, false},
    {"vertical lines only, crossed", {0, 1, 0, 0, -3, 0, -3, 1}, RegionKind::empty, false},
};

class NamedRegions : public testing::TestWithParam<NamedRegion> {};

TEST_P(NamedRegions, KindAndBoundsAreExact) {
    const NamedRegion& row = GetParam();
    const std::int32_t m = static_cast<std::int32_t>(row.segments.size() / 4);
    const Region region(row.segments.data(), m);
    EXPECT_EQ(kindName(region.kind()), std::string(kindName(row.kind)));
    if (row.kind != RegionKind::empty) {
            EXPECT_EQ(region.bounded(), row.bounded);
        }
    // The reference is held to the same table, so a mistake shared by both implementations cannot
    // hide behind their agreement in the random test.
    const ReferenceRegion reference = referenceRegion(row.segments.data(), m);
    EXPECT_EQ(kindName(reference.kind), std::string(kindName(row.kind)));
    if (row.kind != RegionKind::empty) {
            EXPECT_EQ(reference.bounded, row.bounded);
        }
}

TEST_P(NamedRegions, WitnessOfARegionIsAcceptedByTheChecker) {
    const NamedRegion& row = GetParam();
    const std::int32_t m = static_cast<std::int32_t>(row.segments.size() / 4);
    // findDeepestPoint is given a copy it can write to, since the row is const. The comparison
    // after the call checks that the order and the values are restored.
    std::vector<std::int32_t> segments = row.segments;
    const DeepestPoint deepest = findDeepestPoint(segments.data(), m);
    EXPECT_EQ(segments, row.segments) << "the segments are put back as they were";
    const Region region(row.segments.data(), m);
    std::optional<PlanePoint> witness = findWitness(region, &deepest, row.segments.data(), m);
    // The second search starts from the deepest point when the first finds nothing. It is held
    // back for an empty region: the strip of width −2^-31 has points that the tolerance lets
    // through, and one of them would break the assertion below.
    if (!witness && region.kind() != RegionKind::empty) witness = findWitnessNear(deepest, row.segments.data(), m);
    ASSERT_EQ(witness.has_value(), row.kind != RegionKind::empty);
    if (witness) {
        // The judgement uses the row's own segments, not the copy that was handed to
        // findDeepestPoint.
        EXPECT_TRUE(checkerAccepts(witness->x, witness->y, row.segments.data(), m));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, NamedRegions, testing::ValuesIn(namedRegions), ROW_NAMES);

TEST(NearMiss, FoundOnlyWhereTheToleranceLetsAPointThrough) {
    // The first segment asks for x − d·y <= 0 and the second for x − d·y >= 1. The lines are about
    // 2^-31 apart, so a point midway is on the wrong side of each by about 2^-32.
    std::vector<std::int32_t> thin = {0, 0, d, 1, 1, 0, 1 - d, -1};
    const NearMiss through = findNearMiss(findDeepestPoint(thin.data(), 2), thin.data(), 2);
    // An assertion and not an expectation, because the next line dereferences the point.
    ASSERT_EQ(through.finding, NearMiss::Finding::accepted);
    EXPECT_TRUE(checkerAccepts(through.point->x, through.point->y, thin.data(), 2));
    // Facing away by a whole unit: far beyond the tolerance.
    std::vector<std::int32_t> apart = {0, 1, 1, 1, 1, 0, 0, 0};
    // One segment asks for y >= 1 and the other for y <= 0, so any point is at least half a unit
    // on the wrong side of one of them.
    EXPECT_EQ(findNearMiss(findDeepestPoint(apart.data(), 2), apart.data(), 2).finding, NearMiss::Finding::none);
}

// Pairs can be compared with ==. The polygon's order is kept, so the tests below fix the starting
// corner and the direction as well as the set of corners.
std::vector<std::pair<double, double>> corners(const ClippedRegion& clipped) {
    std::vector<std::pair<double, double>> points;
    for (const PlanePoint& p : clipped.polygon) points.push_back({p.x, p.y});
    return points;
}

using Corners = std::vector<std::pair<double, double>>;

TEST(ClippedRegion, CornersCounterClockwiseWithinTheBox) {
    const std::vector<std::int32_t> square = {0, 0, 2, 0, 2, 0, 2, 2, 2, 2, 0, 2, 0, 2, 0, 0};
    const Region region(square.data(), 4);
    EXPECT_EQ(corners(region.clip(ClipBox::of(-10, -10, 10, 10))), (Corners{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
    // The box cuts off the square's left and bottom parts, so its own corner (1, 1) becomes a
    // corner of the result.
    EXPECT_EQ(corners(region.clip(ClipBox::of(1, 1, 10, 10))), (Corners{{1, 1}, {2, 1}, {2, 2}, {1, 2}}));
    EXPECT_EQ(region.clip(ClipBox::of(5, 5, 10, 10)).kind, RegionKind::empty);
    EXPECT_EQ(corners(region.whole()), (Corners{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));

    const std::vector<std::int32_t> halfPlane = {0, 0, 1, 1};  // y >= x
    // The line y = x runs exactly through two corners of the box. Each must appear once, and (1,
    // −1) drops out, which leaves a triangle.
    const ClippedRegion clipped = Region(halfPlane.data(), 1).clip(ClipBox::of(-1, -1, 1, 1));
    EXPECT_EQ(clipped.kind, RegionKind::area);
    EXPECT_EQ(corners(clipped), (Corners{{-1, -1}, {1, 1}, {-1, 1}}));
}

TEST(ClippedRegion, DegenerateRegionsAsTheirEnds) {
    const std::vector<std::int32_t> line = {0, 0, 1, 0, 1, 0, 0, 0};
    // The expected ends at −4 and 4 show that around() widens a fractional box outwards to whole
    // numbers: −3.5 becomes −4 and 3.5 becomes 4.
    const ClippedRegion clipped = Region(line.data(), 2).clip(ClipBox::around(-3.5, -1, 3.5, 1));
    EXPECT_EQ(clipped.kind, RegionKind::degenerate);
    EXPECT_EQ(corners(clipped), (Corners{{-4, 0}, {4, 0}}));
    const std::vector<std::int32_t> point = {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0};
    // A region of one point gives one corner, not the same end twice.
    EXPECT_EQ(corners(Region(point.data(), 4).clip(ClipBox::of(-1, -1, 1, 1))), (Corners{{0, 0}}));
}

TEST(WideInt, ProductsAndSignsAtTheEdges) {
    using wide::Int;
    const Int<1> most = Int<1>::of(std::numeric_limits<std::int64_t>::max());
    const Int<1> least = Int<1>::of(std::numeric_limits<std::int64_t>::min());
    const Int<2> square = most * most;  // 2^126 − 2^64 + 1
    // 2^126 − 2^64 + 1 leaves 1 in the low 64 bits and 2^62 − 1 in the high ones.
    EXPECT_EQ(square.limb[0], 1u);
    EXPECT_EQ(square.limb[1], 0x3fffffffffffffffu);
    // The square of −2^63 is 2^126, which must come out positive in two limbs.
    EXPECT_EQ((least * least).sign(), 1);
    EXPECT_EQ((least * most).sign(), -1);
    const Int<3> wider = square * Int<1>::of(-1);
    // Multiplying two limbs by one gives three, so the square is widened to three before it is
    // negated and compared.
    EXPECT_EQ(wide::compare(wider, -wide::widen<3>(square)), 0);
    EXPECT_EQ(wide::compare(Int<2>::of(-1), Int<2>::of(0)), -1);
    EXPECT_EQ((Int<2>::of(-5) + Int<2>::of(5)).sign(), 0);
    // The factors are opposite numbers of about 2^126 in size, so the product is near −2^252.
    EXPECT_EQ((wider * -wider).sign(), -1);
}

}  // namespace
