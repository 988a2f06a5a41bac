// The distance a point is judged by: the task's double distance wherever its
// rounding provably cannot have moved it across the tolerance, and otherwise
// one that is on the side the exact distance is. So every executable that
// judges a point judges it by the exact distance of the point as read, and
// prints today's figure wherever that figure was on the right side.
#pragma once

#include "checker/signed_distance.h"
#include "task/float_math.h"

#include <cstdint>

/// The one rule of the task: a point this far right of a line, or farther,
/// fails it. Every count and mark of failing segments asks it.
inline bool beyondTolerance(double distance) { return distance >= tolerance; }

/// How far the double distance of (x, y) from any segment's line may lie from
/// the exact one, and more: computed once per point.
///
/// The bound. Write u = 2^-53, a = x - x1 and b = y - y1 exactly, r = √(a² + b²)
/// and R = |x| + |y| + 2^32, which is at least |a| + |b| >= r; C is the exact
/// numerator dy·a - dx·b, L the exact length, and d = C/L. dx and dy are exact.
/// - The direct formula rounds a and b and the products: |p - dy·a| <=
///   (2u + u²)·|dy·a|, and so for q; then their difference (u):
///   |n - C| <= (2u + u²)·(|dy·a| + |dx·b|) + u·|p - q|. By Cauchy-Schwarz
///   |dy·a| + |dx·b| <= L·r, and |C| <= L·r: |n - C|/L <= 3u·r + O(u²)·r.
///   The length rounds the squares, their sum and the root (within 2u + u²),
///   the quotient rounds once (u): |v - d| <= |n - C|/L·(1 + 3u) + 3.01u·|d|.
///   So |v - d| <= 6u·r + O(u²)·r <= 6.01u·R.
/// - The formula for overflowing products rounds dy/L and dx/L (3.01u each,
///   with the length's), a and b (u), the products (u) and the difference
///   (u): |v - d| <= 5.01u·(|dy·a| + |dx·b|)/L + u·|d| <= 6.01u·R as well.
/// - An underflowing step adds at most 2^-1074 apart, far below u·2^32.
/// The band is 8u·R rounded twice (a factor of 1 - 2u at most), and the
/// comparison's own rounding takes a factor of 1 + u: where |v - T| > band,
/// |v - T| > 7.9u·R > 6.01u·R >= |v - d|, and d is on v's side of T. Past
/// |x| + |y| = 2^1000 the formula for overflowing products could overflow as
/// well: there the band is infinite and every segment is decided exactly.
inline double distanceBand(double x, double y) {
    const double size = float_math::magnitude(x) + float_math::magnitude(y);
    return size <= 0x1p1000 ? 0x1p-50 * (size + 0x1p32) : float_math::infinity;
}

/// The distance of a point whose double distance v lies within the band of
/// the tolerance: v where the exact distance is on v's side of it, or where
/// the point is not finite (judged as ever); otherwise the faithfully rounded
/// exact distance, moved to the side the exact distance is on (to the
/// tolerance itself, or to the double just below it).
[[gnu::cold, gnu::noinline]] double settledDistance(double x, double y, const std::int32_t* segment, double v);

/// The distance (x, y) is judged by against the segment's line: NaN for a
/// segment of zero length, and below the tolerance exactly when the exact
/// distance of the point as read is. `band` is distanceBand(x, y). Always
/// inlined: it is the body of the loop over every segment, and costs it one
/// comparison where the double decides.
[[gnu::always_inline]] inline double judgedDistance(double x, double y, double band, const std::int32_t* segment) {
    const double v = signedDistance(x, y, segment);
    // A NaN, of a segment of zero length, is not near the tolerance.
    if (__builtin_expect(!(float_math::magnitude(v - tolerance) <= band), 1)) return v;
    return settledDistance(x, y, segment, v);
}
