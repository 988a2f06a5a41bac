#include "region/root_sum_sign.h"

#include <cassert>
#include <cmath>
#include <limits>

namespace root_sum {

namespace {

__extension__ typedef unsigned __int128 LimbProduct;

// -1, 0 or 1 as |l| is below, equal to or above |r|.
int compareMagnitudes(const std::uint64_t* l, int ls, const std::uint64_t* r, int rs) {
    if (ls != rs) return ls < rs ? -1 : 1;
    for (int i = ls - 1; i >= 0; --i) {
        if (l[i] != r[i]) return l[i] < r[i] ? -1 : 1;
    }
    return 0;
}

}  // namespace

void Integer::trim() {
    while (size_ > 0 && limb_[size_ - 1] == 0) --size_;
    if (size_ == 0) negative_ = false;
}

Integer Integer::of(Small value) {
    Integer r;
    r.negative_ = value < 0;
    const LimbProduct magnitude = value < 0 ? LimbProduct{0} - static_cast<LimbProduct>(value) : static_cast<LimbProduct>(value);
    r.limb_[0] = static_cast<std::uint64_t>(magnitude);
    r.limb_[1] = static_cast<std::uint64_t>(magnitude >> 64);
    r.size_ = 2;
    r.trim();
    return r;
}

Integer Integer::shifted(int shift) const {
    assert(shift >= 0);
    Integer r;
    if (size_ == 0) return r;
    const int whole = shift / 64, bits = shift % 64;
    assert(size_ + whole + 1 <= capacity);
    for (int i = 0; i < size_; ++i) {
        r.limb_[i + whole] |= limb_[i] << bits;
        if (bits != 0) r.limb_[i + whole + 1] |= limb_[i] >> (64 - bits);
    }
    r.size_ = size_ + whole + 1;
    r.negative_ = negative_;
    r.trim();
    return r;
}

Integer Integer::operator-() const {
    Integer r = *this;
    if (r.size_ != 0) r.negative_ = !r.negative_;
    return r;
}

Integer operator+(const Integer& l, const Integer& r) {
    Integer s;
    if (l.negative_ == r.negative_) {
        const int size = l.size_ > r.size_ ? l.size_ : r.size_;
        assert(size + 1 <= Integer::capacity);
        std::uint64_t carry = 0;
        for (int i = 0; i < size; ++i) {
            const LimbProduct t = static_cast<LimbProduct>(l.limb_[i]) + r.limb_[i] + carry;
            s.limb_[i] = static_cast<std::uint64_t>(t);
            carry = static_cast<std::uint64_t>(t >> 64);
        }
        s.limb_[size] = carry;
        s.size_ = size + 1;
        s.negative_ = l.negative_;
        s.trim();
        return s;
    }
    // Opposite signs: the larger magnitude less the smaller, with its sign.
    const int order = compareMagnitudes(l.limb_, l.size_, r.limb_, r.size_);
    if (order == 0) return s;
    const Integer& big = order > 0 ? l : r;
    const Integer& little = order > 0 ? r : l;
    std::uint64_t borrow = 0;
    for (int i = 0; i < big.size_; ++i) {
        const std::uint64_t subtrahend = little.limb_[i];
        const std::uint64_t d = big.limb_[i] - subtrahend - borrow;
        borrow = (big.limb_[i] < subtrahend || (big.limb_[i] == subtrahend && borrow != 0)) ? 1 : 0;
        s.limb_[i] = d;
    }
    assert(borrow == 0);
    s.size_ = big.size_;
    s.negative_ = big.negative_;
    s.trim();
    return s;
}

Integer operator*(const Integer& l, const Integer& r) {
    Integer p;
    if (l.size_ == 0 || r.size_ == 0) return p;
    // Every product this file forms is bounded by the bit budget of its caller.
    assert(l.size_ + r.size_ <= Integer::capacity);
    for (int i = 0; i < l.size_; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < r.size_; ++j) {
            const LimbProduct t = static_cast<LimbProduct>(l.limb_[i]) * r.limb_[j] + p.limb_[i + j] + carry;
            p.limb_[i + j] = static_cast<std::uint64_t>(t);
            carry = static_cast<std::uint64_t>(t >> 64);
        }
        p.limb_[i + r.size_] = carry;
    }
    p.size_ = l.size_ + r.size_;
    p.negative_ = l.negative_ != r.negative_;
    p.trim();
    return p;
}

long double Integer::approximate() const {
    long double v = 0;
    for (int i = size_ - 1; i >= 0; --i) v = v * 0x1p64L + static_cast<long double>(limb_[i]);
    return negative_ ? -v : v;
}

namespace {

// The sign of p + q from the signs of p and q, and, where they differ, the
// sign of p² − q², which `squares` gives.
template <class Squares>
int combined(int p, int q, Squares squares) {
    if (q == 0 || p == q) return p != 0 ? p : q;
    if (p == 0) return q;
    return p * squares();
}

int rootSign(const Integer& a, const Integer& n) { return n.sign() == 0 ? 0 : a.sign(); }

// c0 + c1·√n.
int sign1(const Integer& c0, const Integer& c1, const Integer& n) {
    return combined(c0.sign(), rootSign(c1, n), [&] { return (c0 * c0 - c1 * c1 * n).sign(); });
}

// b0 + b1·√n1 + b2·√n2: (b0 + b1·√n1)² − b2²·n2 = b0² + b1²·n1 − b2²·n2 + 2·b0·b1·√n1.
int sign2(const Integer& b0, const Integer& b1, const Integer& n1, const Integer& b2, const Integer& n2) {
    return combined(sign1(b0, b1, n1), rootSign(b2, n2), [&] {
        return sign1(b0 * b0 + b1 * b1 * n1 - b2 * b2 * n2, (b0 * b1).shifted(1), n1);
    });
}

// a0 + a1·√n1 against −(a2·√n2 + a3·√n3): the difference of their squares is
// a0² + a1²·n1 − a2²·n2 − a3²·n3 + 2·a0·a1·√n1 − 2·a2·a3·√(n2·n3).
int sign3(const Integer& a0, const RootTerm& t1, const RootTerm& t2, const RootTerm& t3) {
    const Integer zero;
    return combined(sign1(a0, t1.a, t1.n), sign2(zero, t2.a, t2.n, t3.a, t3.n), [&] {
        return sign2(a0 * a0 + t1.a * t1.a * t1.n - t2.a * t2.a * t2.n - t3.a * t3.a * t3.n, (a0 * t1.a).shifted(1),
                     t1.n, -(t2.a * t3.a).shifted(1), t2.n * t3.n);
    });
}

// The rounding of a term a·√n in long double: a's conversion, a unit for
// each of its limbs; n's, as many; the root's and the product's, one each.
long double termBound(const Integer& a, const Integer& n) {
    return static_cast<long double>(a.limbs() + n.limbs() + 2);
}

}  // namespace

int sign(const Integer& a0, const RootTerm* terms, int count) {
    assert(count >= 0 && count <= 3);
    // The interval: the sum in long double and a bound on its error, in units
    // of the long double's relative step times the terms' magnitudes.
    constexpr long double step = std::numeric_limits<long double>::epsilon();
    long double value = a0.approximate();
    long double magnitude = std::fabs(value);
    long double bound = termBound(a0, Integer::of(1)) * magnitude;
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
    const Integer zero;
    const RootTerm none{zero, zero};
    const RootTerm& t1 = count > 0 ? terms[0] : none;
    const RootTerm& t2 = count > 1 ? terms[1] : none;
    const RootTerm& t3 = count > 2 ? terms[2] : none;
    return sign3(a0, t1, t2, t3);
}

}  // namespace root_sum
