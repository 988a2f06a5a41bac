// A double in a thin wedge far out. Where two lines of nearly opposite
// normals bound a region that widens without end, its width grows with the
// distance as the doubles' step does, so the wedge may stay thinner than the
// step over every binade: a walk of the doubles one by one would take some
// 2^31 steps to meet one inside. Within a binade of each coordinate the
// doubles are a lattice, a·x + b·y a whole number times a power of two on
// it, and the first lattice point within a band along one line is the first
// t with (A·t + K) mod B in a window: found by Euclid's steps on A and B in
// O(log B), binade after binade outwards.
#pragma once

#include "answer/strip_walk.h"
#include "region/clipped_region.h"

#include <cstdint>
#include <optional>

/// From the region's polygon clipped to a large square (its farthest corner
/// names the wedge's two lines), the first lattice point found in the band
/// along either line that `accepted` accepts. None when no such pair of
/// lines bounds it there or no point found is accepted.
std::optional<PlanePoint> searchWedge(const std::int32_t* segments, std::int32_t count, const ClippedRegion& far,
                                      PointAccepted accepted);
