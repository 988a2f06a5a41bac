// Why a region is empty: two or three of its segments that alone leave no
// point. In the plane, half-planes with no common point always hold two or
// three with none (Helly's theorem), and naming them shows the jury its
// mistake. Two are named whenever two alone leave no point, which only two
// segments facing each other across a strip can: the deepest point's basis
// names them, or else a sort of every segment by direction finds them. Three
// come from the basis or, where that does not hold, from the region's decisive
// segments. They are told only once the exact region of those alone is empty.
// One segment never leaves no point: one of non-zero length keeps its
// half-plane, and one of zero length bounds nothing.
#pragma once

#include "region/deepest_point.h"
#include "region/region.h"

#include <cstdint>
#include <vector>

struct EmptyingSegments {
    /// Counted from 0 in the answer's order, rising; -1 past `count`.
    std::int32_t places[3] = {-1, -1, -1};
    /// 2 or 3; 0 when none were found.
    int count = 0;

    std::vector<std::int32_t> list() const { return {places, places + count}; }
};

/// Whether the `count` segments at `places` alone leave no point, by the exact
/// region of those alone: O(1).
bool leaveNoPoint(const std::int32_t* segments, const std::int32_t* places, int count);

/// Of the `count` segments, the opposite pair that alone leaves no point: of
/// each direction the strictest segment against the strictest of the
/// opposite direction, and of those pairs the one first in the answer's
/// order; none when no two alone leave no point. O(m log m).
EmptyingSegments findOppositePair(const std::int32_t* segments, std::int32_t count);

/// The fewest segments that alone leave no point: a pair of the deepest
/// point's basis (when given), else the opposite pair of all `count`
/// segments, else three of the basis or else of the region's decisive
/// segments; none when the region is not empty, or neither holds such a few.
EmptyingSegments findEmptyingSegments(const Region& region, const DeepestPoint* deepest,
                                      const std::int32_t* segments, std::int32_t count);
