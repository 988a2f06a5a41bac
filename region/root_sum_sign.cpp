#include "region/root_sum_sign.h"

#include <cassert>
#include <cmath>
#include <limits>

namespace root_sum {

namespace {

// The sign of p + q from the signs of p and q, and, where they differ, the
// sign of p² − q², which `squares` gives.
template <class Squares>
int combined(int p, int q, Squares squares) {
    if (q == 0 || p == q) return p != 0 ? p : q;
    if (p == 0) return q;
    return p * squares();
}

int rootSign(const ExactInteger& a, const ExactInteger& n) { return n.sign() == 0 ? 0 : a.sign(); }

// c0 + c1·√n.
int sign1(const ExactInteger& c0, const ExactInteger& c1, const ExactInteger& n) {
    return combined(c0.sign(), rootSign(c1, n), [&] { return (c0 * c0 - c1 * c1 * n).sign(); });
}

// b0 + b1·√n1 + b2·√n2: (b0 + b1·√n1)² − b2²·n2 = b0² + b1²·n1 − b2²·n2 + 2·b0·b1·√n1.
int sign2(const ExactInteger& b0, const ExactInteger& b1, const ExactInteger& n1, const ExactInteger& b2, const ExactInteger& n2) {
    return combined(sign1(b0, b1, n1), rootSign(b2, n2), [&] {
        return sign1(b0 * b0 + b1 * b1 * n1 - b2 * b2 * n2, (b0 * b1).shifted(1), n1);
    });
}

// a0 + a1·√n1 against −(a2·√n2 + a3·√n3): the difference of their squares is
// a0² + a1²·n1 − a2²·n2 − a3²·n3 + 2·a0·a1·√n1 − 2·a2·a3·√(n2·n3).
int sign3(const ExactInteger& a0, const RootTerm& t1, const RootTerm& t2, const RootTerm& t3) {
    const ExactInteger zero;
    return combined(sign1(a0, t1.a, t1.n), sign2(zero, t2.a, t2.n, t3.a, t3.n), [&] {
        return sign2(a0 * a0 + t1.a * t1.a * t1.n - t2.a * t2.a * t2.n - t3.a * t3.a * t3.n, (a0 * t1.a).shifted(1),
                     t1.n, -(t2.a * t3.a).shifted(1), t2.n * t3.n);
    });
}

// The rounding of a term a·√n in long double: a's conversion, a unit for
// each of its limbs; n's, as many; the root's and the product's, one each.
long double termBound(const ExactInteger& a, const ExactInteger& n) {
    return static_cast<long double>(a.limbs() + n.limbs() + 2);
}

}  // namespace

int sign(const ExactInteger& a0, const RootTerm* terms, int count) {
    assert(count >= 0 && count <= 3);
    // The interval: the sum in long double and a bound on its error, in units
    // of the long double's relative step times the terms' magnitudes.
    constexpr long double step = std::numeric_limits<long double>::epsilon();
    long double value = a0.approximate();
    long double magnitude = std::fabs(value);
    long double bound = termBound(a0, ExactInteger::of(1)) * magnitude;
    for (int i = 0; i < count; ++i) {
        const long double term = terms[i].a.approximate() * std::sqrt(terms[i].n.approximate());
        value += term;
        magnitude += std::fabs(term);
        bound += termBound(terms[i].a, terms[i].n) * std::fabs(term);
    }
    // Each sum rounds once more, of at most the magnitude so far.
    bound = 2 * step * (bound + count * magnitude);
    if (value > bound) return 1;
    if (value < -bound) return -1;
    const ExactInteger zero;
    const RootTerm none{zero, zero};
    const RootTerm& t1 = count > 0 ? terms[0] : none;
    const RootTerm& t2 = count > 1 ? terms[1] : none;
    const RootTerm& t3 = count > 2 ? terms[2] : none;
    return sign3(a0, t1, t2, t3);
}

}  // namespace root_sum
