// The few floating-point functions the judging and its contracts need, taken
// without <cmath>: that header (with the special functions it declares) is a
// tenth of what the compiler does for DMOJ's single file, which is compiled
// again for every submission. On GCC and Clang each is the builtin that the
// <cmath> function is itself, so the code and every result are the same.
#pragma once

#if defined(__GNUC__)

namespace float_math {

constexpr double infinity = __builtin_huge_val();
inline double squareRoot(double v) { return __builtin_sqrt(v); }
inline bool isFinite(double v) { return __builtin_isfinite(v); }
inline double smaller(double a, double b) { return __builtin_fmin(a, b); }
inline double larger(double a, double b) { return __builtin_fmax(a, b); }
inline double magnitude(double v) { return __builtin_fabs(v); }
inline double scaled(double v, int exponent) { return __builtin_ldexp(v, exponent); }

}  // namespace float_math

#else

#include <cmath>

namespace float_math {

constexpr double infinity = HUGE_VAL;
inline double squareRoot(double v) { return std::sqrt(v); }
inline bool isFinite(double v) { return std::isfinite(v); }
inline double smaller(double a, double b) { return std::fmin(a, b); }
inline double larger(double a, double b) { return std::fmax(a, b); }
inline double magnitude(double v) { return std::fabs(v); }
inline double scaled(double v, int exponent) { return std::ldexp(v, exponent); }

}  // namespace float_math

#endif
