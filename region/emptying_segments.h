// Why a region is empty: two or three of its segments that alone leave no
// point. In the plane, half-planes with no common point always hold two or
// three with none (Helly's theorem), and naming them shows the jury its
// mistake. They come from the deepest point's basis or, where that does not
// hold, from the region's decisive segments, and are told only once the exact
// region of those alone is empty. One segment never leaves no point: one of
// non-zero length keeps its half-plane, and one of zero length bounds nothing.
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

/// The fewest segments that alone leave no point, of the deepest point's
/// basis (when given) or else of the region's decisive segments; none when
/// the region is not empty, or neither holds such a few.
EmptyingSegments findEmptyingSegments(const Region& region, const DeepestPoint* deepest,
                                      const std::int32_t* segments);
