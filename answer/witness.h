// Points of doubles that the checker accepts, judged by the checker's own
// code: a witness of a region that is not empty, and the near miss of one
// that is empty, found from the region's deepest point and, for a witness
// where that point will not do, from the exact region clipped to growing
// squares and along a thin wedge, so that "none found" is the outcome of that
// search; and "none accepted", of a near miss, a proof by the exact depth.
#pragma once

#include "region/deepest_point.h"
#include "region/region.h"

#include <cstdint>
#include <optional>

/// Whether the checker accepts (x, y) against the segments.
bool checkerAccepts(double x, double y, const std::int32_t* segments, std::int32_t count);

/// A point that the checker accepts: for a region with area and a bounded
/// depth (given its deepest point), that point; otherwise, or where the
/// checker refuses it, a point well inside the region when it has area and a
/// point of it otherwise, and for a wedge thinner than the doubles' step, a
/// double found along it far out. None when the region is empty or no point
/// tried is accepted.
std::optional<PlanePoint> findWitness(const Region& region, const DeepestPoint* deepest,
                                      const std::int32_t* segments, std::int32_t count);

/// For a region thinner than the doubles can resolve, whose points
/// findWitness misses: the doubles around its deepest point that the checker
/// accepts, nearest first; none when it refuses them all.
std::optional<PlanePoint> findWitnessNear(const DeepestPoint& deepest, const std::int32_t* segments,
                                          std::int32_t count);

/// What the checker makes of an empty region: where a basis of the deepest
/// point's program fixes a t at or above the tolerance, exactly, no point is
/// accepted; otherwise the point it accepts near the deepest point, or, where
/// it refuses every point tried there, the best of them.
struct NearMiss {
    enum class Finding { accepted, none, refused };
    Finding finding = Finding::none;
    /// The accepted point, or the best one tried (the smallest largest
    /// distance as the checker computes it); none for Finding::none.
    std::optional<PlanePoint> point;
    bool pointAccepted = false;
};

NearMiss findNearMiss(const DeepestPoint& deepest, const std::int32_t* segments, std::int32_t count);
