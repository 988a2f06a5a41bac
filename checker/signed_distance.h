// The task's one formula, shared by the judging and the picture of a verdict.
// Its value is the IEEE result of the formula as written, bit for bit, however
// the file is compiled: a judge builds the single sources with its own flags,
// and a verdict at the tolerance must not change with them.
#pragma once

#include "task/float_math.h"

#include <cstdint>

#if defined(__FAST_MATH__)
#error "The checker must not be built with -ffast-math (or -Ofast): its verdicts would depend on the compiler"
#endif

namespace signed_distance_detail {

// A product that no compiler can fuse into the addition that uses it: a fused
// multiply-add skips the product's rounding, and g++ fuses under -march=native
// or on aarch64 with no flag at all, across statements too. The empty asm hands
// the value on in the register it lives in, so it costs nothing.
[[gnu::always_inline]] inline double rounded(double product) {
#if defined(__SSE2_MATH__)
    __asm__("" : "+x"(product));
#elif defined(__aarch64__)
    __asm__("" : "+w"(product));
#else
    __asm__("" : "+m"(product));
#endif
    return product;
}

}  // namespace signed_distance_detail

/// The point's distance from the line through the segment (x1 y1 x2 y2),
/// positive to the right of the direction from the first endpoint to the
/// second (y axis up). A segment of zero length gives NaN, and only such a
/// segment does. Always inlined: it is the body of the loop over every segment.
[[gnu::always_inline]] inline double signedDistance(double x, double y, const std::int32_t* segment) {
    using signed_distance_detail::rounded;
    const std::int64_t x1 = segment[0], y1 = segment[1], x2 = segment[2], y2 = segment[3];
    const double dx = static_cast<double>(x2 - x1);
    const double dy = static_cast<double>(y2 - y1);
    const double length = float_math::squareRoot(rounded(dx * dx) + rounded(dy * dy));
    const double v = (rounded(dy * (x - static_cast<double>(x1))) - rounded(dx * (y - static_cast<double>(y1)))) / length;
    if (float_math::isFinite(v) || length == 0) return v;
    // A point far out makes both products overflow, and inf - inf is NaN,
    // which would raise no maximum: with the direction scaled to length 1 first,
    // neither product can exceed the point's distance from the first endpoint.
    return rounded((dy / length) * (x - static_cast<double>(x1))) - rounded((dx / length) * (y - static_cast<double>(y1)));
}

/// The tolerance of the task: a point this far right of a line, or farther, fails it.
constexpr double tolerance = 0.00001;

