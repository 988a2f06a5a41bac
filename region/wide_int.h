// Fixed-width signed integers of a few 64-bit limbs, for the exact predicates
// of the region: a product has as many limbs as its factors together, so no
// operation can overflow and each predicate's width is its bit budget. Two's
// complement, little-endian limbs; no allocation, no floating point.
#pragma once

#include <cstdint>

namespace wide {

// The double-limb product of two limbs; the one place that needs more than 64 bits.
__extension__ typedef unsigned __int128 LimbProduct;

template <int Limbs>
struct Int {
    static_assert(Limbs >= 1, "an integer has at least one limb");
    std::uint64_t limb[Limbs];

    static Int of(std::int64_t value) {
        Int r;
        r.limb[0] = static_cast<std::uint64_t>(value);
        for (int i = 1; i < Limbs; ++i) r.limb[i] = value < 0 ? ~std::uint64_t{0} : 0;
        return r;
    }
    bool negative() const { return limb[Limbs - 1] >> 63; }
    bool zero() const {
        for (int i = 0; i < Limbs; ++i) {
            if (limb[i] != 0) return false;
        }
        return true;
    }
    /// -1, 0 or 1.
    int sign() const { return negative() ? -1 : (zero() ? 0 : 1); }
};

template <int N>
Int<N> operator+(const Int<N>& l, const Int<N>& r) {
    Int<N> s;
    unsigned carry = 0;
    for (int i = 0; i < N; ++i) {
        const std::uint64_t t = l.limb[i] + r.limb[i];
        const unsigned c1 = t < l.limb[i];
        s.limb[i] = t + carry;
        carry = c1 | (s.limb[i] < t);
    }
    return s;
}

template <int N>
Int<N> operator-(const Int<N>& v) {
    Int<N> r;
    unsigned carry = 1;
    for (int i = 0; i < N; ++i) {
        r.limb[i] = ~v.limb[i] + carry;
        carry = carry && r.limb[i] == 0;
    }
    return r;
}

template <int N>
Int<N> operator-(const Int<N>& l, const Int<N>& r) {
    return l + (-r);
}

/// Sign extension to a wider type.
template <int To, int From>
Int<To> widen(const Int<From>& v) {
    static_assert(To >= From, "widen never narrows");
    Int<To> r;
    for (int i = 0; i < From; ++i) r.limb[i] = v.limb[i];
    for (int i = From; i < To; ++i) r.limb[i] = v.negative() ? ~std::uint64_t{0} : 0;
    return r;
}

/// The exact product. A signed value of 64·N bits has a magnitude below
/// 2^(64·N−1), so the product of the magnitudes fits 64·(N+M) bits with its sign.
template <int N, int M>
Int<N + M> operator*(const Int<N>& l, const Int<M>& r) {
    const bool flip = l.negative() != r.negative();
    const Int<N> a = l.negative() ? -l : l;
    const Int<M> b = r.negative() ? -r : r;
    Int<N + M> p;
    for (int i = 0; i < N + M; ++i) p.limb[i] = 0;
    for (int i = 0; i < N; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < M; ++j) {
            const LimbProduct t = static_cast<LimbProduct>(a.limb[i]) * b.limb[j] + p.limb[i + j] + carry;
            p.limb[i + j] = static_cast<std::uint64_t>(t);
            carry = static_cast<std::uint64_t>(t >> 64);
        }
        p.limb[i + M] = carry;
    }
    return flip ? -p : p;
}

/// The common case of two single limbs, in one machine product.
inline Int<2> operator*(const Int<1>& l, const Int<1>& r) {
    __extension__ typedef __int128 Product;
    const Product p = static_cast<Product>(static_cast<std::int64_t>(l.limb[0])) * static_cast<std::int64_t>(r.limb[0]);
    Int<2> result;
    result.limb[0] = static_cast<std::uint64_t>(p);
    result.limb[1] = static_cast<std::uint64_t>(static_cast<LimbProduct>(p) >> 64);
    return result;
}

/// -1, 0 or 1 as l is below, equal to or above r.
template <int N>
int compare(const Int<N>& l, const Int<N>& r) {
    if (l.negative() != r.negative()) return l.negative() ? -1 : 1;
    for (int i = N - 1; i >= 0; --i) {
        if (l.limb[i] != r.limb[i]) return l.limb[i] < r.limb[i] ? -1 : 1;
    }
    return 0;
}

/// The sign of p·q − r·s for factors below 2^63 in magnitude, at the cost of
/// two products: for the orientations that sorting asks for millions of times.
inline int productDifferenceSign(std::int64_t p, std::int64_t q, std::int64_t r, std::int64_t s) {
    __extension__ typedef __int128 Product;
    const Product l = static_cast<Product>(p) * q, rr = static_cast<Product>(r) * s;
    return l < rr ? -1 : (l > rr ? 1 : 0);
}

/// The nearest double but for the last bits, for what is drawn or printed; no
/// decision is ever taken on it.
template <int N>
double approximate(const Int<N>& v) {
    const Int<N> m = v.negative() ? -v : v;
    double r = 0;
    for (int i = N - 1; i >= 0; --i) r = r * 18446744073709551616.0 + static_cast<double>(m.limb[i]);
    return v.negative() ? -r : r;
}

}  // namespace wide
