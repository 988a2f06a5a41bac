// The signed distance of a point from a segment's line decided in integers:
// the point as read is two doubles, each an integer times a power of two, so
// the distance's numerator is an integer once scaled, and its comparison with
// the tolerance is one of two squares. For the few points whose double
// distance could be on the wrong side of the tolerance; slow, and exact.
// Its functions are cold, as the limbs' are (exact_integer/exact_integer.h).
#pragma once

#include <cstdint>

/// Whether the exact signed distance of (x, y), both finite, from the line of
/// the segment (x1 y1 x2 y2), of non-zero length, is below the tolerance.
bool exactlyBelowTolerance(double x, double y, const std::int32_t* segment);

/// The same distance rounded faithfully (one of the two doubles around it, or
/// it), from its exact numerator, in double-double arithmetic that no
/// compiler may fuse.
double faithfulDistance(double x, double y, const std::int32_t* segment);
