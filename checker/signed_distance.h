// The task's one formula, shared by the judging and the picture of a verdict.
#pragma once

#include <cmath>
#include <cstdint>

/// The point's distance from the line through the segment (x1 y1 x2 y2),
/// positive to the right of the direction from the first endpoint to the
/// second (y axis up). A segment of zero length gives NaN. Always inlined: it
/// is the body of the loop over every segment.
[[gnu::always_inline]] inline double signedDistance(double x, double y, const std::int32_t* segment) {
    const std::int64_t x1 = segment[0], y1 = segment[1], x2 = segment[2], y2 = segment[3];
    const double dx = static_cast<double>(x2 - x1);
    const double dy = static_cast<double>(y2 - y1);
    const double length = std::sqrt(dx * dx + dy * dy);
    return (dy * (x - static_cast<double>(x1)) - dx * (y - static_cast<double>(y1))) / length;
}

/// The tolerance of the task: a point this far right of a line, or farther, fails it.
constexpr double tolerance = 0.00001;
