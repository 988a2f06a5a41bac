#include "checker/judged_distance.h"

#include "checker/exact_distance.h"

#include <cassert>

namespace {

// The double just below the tolerance: the largest distance that is accepted.
constexpr double belowTolerance = 0x1.4f8b588e368f0p-17;
static_assert(belowTolerance < tolerance, "the double below the tolerance");

// The error of v from one segment's own figures, where its products are
// finite (see distanceBand for the terms). With p and q the rounded products,
// |dy·a| <= (1 + 2.01u)·|p|, so |n - C| <= 3.02u·(|p| + |q|), and the length's
// and the quotient's roundings add 3.05u·|v|; underflows add 2^-1072. So
//   |v - C/L| <= 3.04u·(|p| + |q|)/length + 3.05u·|v| + 2^-1072,
// which the bound here exceeds, its own roundings aside, by a quarter at least.
[[gnu::cold]] double boundOfSegment(double x, double y, const std::int32_t* s, double v) {
    using signed_distance_detail::rounded;
    const std::int64_t x1 = s[0], y1 = s[1], x2 = s[2], y2 = s[3];
    const double dx = static_cast<double>(x2 - x1), dy = static_cast<double>(y2 - y1);
    const double length = float_math::squareRoot(rounded(dx * dx) + rounded(dy * dy));
    const double p = rounded(dy * (x - static_cast<double>(x1))), q = rounded(dx * (y - static_cast<double>(y1)));
    const double sizes = float_math::magnitude(p) + float_math::magnitude(q);
    if (!float_math::isFinite(sizes)) return float_math::infinity;
    return 0x1p-51 * (sizes / length) + 0x1p-49 * float_math::magnitude(v) + 0x1p-1070;
}

}  // namespace

double settledDistance(double x, double y, const std::int32_t* segment, double v) {
    if (!float_math::isFinite(x) || !float_math::isFinite(y)) return v;
    if (segment[0] == segment[2] && segment[1] == segment[3]) return v;
    if (float_math::magnitude(v - tolerance) > boundOfSegment(x, y, segment, v)) return v;
    const bool below = exactlyBelowTolerance(x, y, segment);
    if (below == !beyondTolerance(v)) return v;
    const double exact = faithfulDistance(x, y, segment);
    const double settled = below ? (beyondTolerance(exact) ? belowTolerance : exact)
                                 : (beyondTolerance(exact) ? exact : tolerance);
    assert(beyondTolerance(settled) != below);
    return settled;
}
