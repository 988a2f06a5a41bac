// Points of doubles that the checker accepts, found from the exact region and
// judged by the checker's own signed-distance code: a witness of a region that
// is not empty, and a near miss of one that is empty only by less than the
// tolerance. The search tries a few points of the region clipped to growing
// squares, so "none found" is the outcome of that search.
#pragma once

#include "region/region.h"

#include <cstdint>
#include <optional>

/// Whether the checker accepts (x, y) against the segments.
bool checkerAccepts(double x, double y, const std::int32_t* segments, std::int32_t count);

/// A point well inside the region when it has area, a point of it otherwise,
/// that the checker accepts, from the region alone; none when it is empty or
/// no point tried is accepted.
std::optional<PlanePoint> findWitnessWithin(const Region& region, const std::int32_t* segments, std::int32_t count);

/// As findWitnessWithin, then a near miss when none is found there, for a
/// region thinner than the doubles can resolve.
std::optional<PlanePoint> findWitness(const Region& region, const std::int32_t* segments, std::int32_t count);

/// A point that the checker accepts though it lies outside the region: tried
/// in the region whose lines are all moved out by nine tenths of the tolerance.
/// It builds that region of its own: call it with no other region held.
std::optional<PlanePoint> findNearMiss(const std::int32_t* segments, std::int32_t count);
