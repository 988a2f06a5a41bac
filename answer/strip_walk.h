// The doubles along a strip that is empty by less than the tolerance: the
// points the checker accepts there form a strip of their own, thinner than
// the doubles' step near the deepest point where the region misses by nearly
// the tolerance, and along it the doubles' rows pass through it here and
// there. The walk steps the doubles of the coordinate the strip runs along
// one by one, from the deepest point both ways, and tries the doubles of the
// other coordinate nearest the midline; the two lines alone screen them, and
// the checker's own code judges the few that pass.
#pragma once

#include "region/clipped_region.h"

#include <cstdint>
#include <optional>

/// Whether the checker accepts (x, y) against the `count` segments.
using PointAccepted = bool (*)(double x, double y, const std::int32_t* segments, std::int32_t count);

/// Of the segments at `basis` (counted from 0, -1 past them), the first two
/// opposite lines, if any, make the strip; from (x, y), the first point along
/// it that `accepted` accepts. None where the basis holds no such pair or no
/// point tried is accepted.
std::optional<PlanePoint> walkAlongStrip(const std::int32_t* segments, std::int32_t count,
                                         const std::int32_t (&basis)[3], long double x, long double y,
                                         PointAccepted accepted);
