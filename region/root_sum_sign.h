// The exact sign of a0 + a1·√n1 + a2·√n2 + a3·√n3 for integers a_i and
// n_i >= 0: the form of t* against a dyadic bound, t* being integers over a
// sum of square roots. Long double decides first, within a bound on its
// rounding; only where that bound reaches 0 do the integers decide, by
// squaring away one root at a time, each time by the signs of the two sides.
#pragma once

#include "exact_integer/exact_integer.h"

namespace root_sum {

/// One term a·√n.
struct RootTerm {
    ExactInteger a;
    ExactInteger n;  // >= 0
};

/// -1, 0 or 1: the sign of a0 + Σ terms, for up to three terms.
int sign(const ExactInteger& a0, const RootTerm* terms, int count);

}  // namespace root_sum
