// The signed distance of a point from a segment's line compared with a double,
// the slow, obvious way: every double made an integer by one common power of
// two, big integers in a vector, and the comparison of C with t·√S squared,
// sign by sign. It shares no code with the checker's judging.
#pragma once

#include <cstdint>

/// -1, 0 or 1 as the exact signed distance of (x, y) (finite) from the line of
/// the segment (x1 y1 x2 y2, of non-zero length) is below, equal to or above t
/// (finite). Positive is right of the direction from (x1, y1) to (x2, y2).
int compareDistanceWith(double x, double y, const std::int32_t* segment, double t);

/// The same against t + u, exactly.
int compareDistanceWithSum(double x, double y, const std::int32_t* segment, double t, double u);

/// Whether the point is accepted by the exact rule: below the tolerance of
/// every segment of non-zero length.
bool acceptedExactly(double x, double y, const std::int32_t* segments, std::int32_t count);
