/*
 * Compares a point's signed distance from a line with a sum of two doubles, without any rounding.
 * compareDistanceWithSum splits the doubles into integer and exponent, scales them by one common
 * power of two into Big values, and compares signs first and squares only when the signs agree.
 * The Big helpers return normalised numbers, and the comparison of magnitudes relies on that.
 * acceptedExactly applies the comparison segment by segment.
 */
#include "oracle/distance_reference.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace {

// A signed big integer: base 2^32 digits, least significant first, no zero on top.
struct Big {
    int sign = 0;  // -1, 0 or 1
    // Each digit stays below 2^32; the 64-bit storage leaves room for carries and products.
    std::vector<std::uint64_t> digits;
};

constexpr std::uint64_t base = std::uint64_t{1} << 32;

// Gives each value a single form, with zero as no digits and sign 0. A zero left on top would make
// a number look longer, and so larger, to compareMagnitudes.
void normalise(Big& a) {
    while (!a.digits.empty() && a.digits.back() == 0) a.digits.pop_back();
    if (a.digits.empty()) a.sign = 0;
}

Big fromUnsigned(std::uint64_t v, int sign) {
    Big a;
    a.sign = sign;
    a.digits = {v % base, v / base};
    normalise(a);
    return a;
}

// Both numbers must be normalised, since the longer one is taken as the larger. At equal length
// the highest differing digit decides.
int compareMagnitudes(const Big& a, const Big& b) {
    if (a.digits.size() != b.digits.size()) return a.digits.size() < b.digits.size() ? -1 : 1;
    for (std::size_t i = a.digits.size(); i-- > 0;) {
        if (a.digits[i] != b.digits[i]) return a.digits[i] < b.digits[i] ? -1 : 1;
    }
    return 0;
}

Big add(const Big& a, const Big& b) {
    if (a.sign == 0) return b;
    if (b.sign == 0) return a;
    Big r;
    const std::size_t n = std::max(a.digits.size(), b.digits.size());
    if (a.sign == b.sign) {
        r.sign = a.sign;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t s = (i < a.digits.size() ? a.digits[i] : 0) + (i < b.digits.size() ? b.digits[i] : 0) + carry;
            r.digits.push_back(s % base);
            carry = s / base;
        }
        r.digits.push_back(carry);
    } else {
        // With opposite signs the smaller magnitude is taken from the larger, so no borrow is left
        // at the end and the larger one gives the sign.
        const int c = compareMagnitudes(a, b);
        if (c == 0) return Big{};
        const Big& big = c > 0 ? a : b;
        const Big& small = c > 0 ? b : a;
        r.sign = big.sign;
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t take = (i < small.digits.size() ? small.digits[i] : 0) + borrow;
            const std::uint64_t have = big.digits[i];
            // For 2^32 - 1 the low digit is 0 - 1, which becomes 2^32 - 1 with a borrow; the high
            // digit becomes 0 and normalise drops it.
            r.digits.push_back(have >= take ? have - take : have + base - take);
            borrow = have >= take ? 0 : 1;
        }
    }
    normalise(r);
    return r;
}

Big negate(Big a) {
    a.sign = -a.sign;
    return a;
}

Big multiply(const Big& a, const Big& b) {
    if (a.sign == 0 || b.sign == 0) return Big{};
    Big r;
    r.sign = a.sign * b.sign;
    r.digits.assign(a.digits.size() + b.digits.size(), 0);
    for (std::size_t i = 0; i < a.digits.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.digits.size(); ++j) {
            // Cannot overflow: (2^32 - 1)^2 + 2 · (2^32 - 1) is exactly 2^64 - 1.
            const std::uint64_t t = a.digits[i] * b.digits[j] + r.digits[i + j] + carry;
            r.digits[i + j] = t % base;
            carry = t / base;
        }
        for (std::size_t k = i + b.digits.size(); carry != 0; ++k) {
            const std::uint64_t t = r.digits[k] + carry;
            r.digits[k] = t % base;
            carry = t / base;
        }
    }
    normalise(r);
    return r;
}

// Whole digits are shifted in as low zeros and the remaining 0 to 31 bits are multiplied in: an
// exponent of 35 inserts one digit, then multiplies by 8.
Big timesPowerOfTwo(Big a, int exponent) {
    assert(exponent >= 0);
    for (; exponent >= 32; exponent -= 32) a.digits.insert(a.digits.begin(), 0);
    return multiply(a, fromUnsigned(std::uint64_t{1} << exponent, 1));
}

// The smallest 64-bit value must not be passed, as its negation overflows. The callers pass 53-bit
// mantissas, 32-bit coordinates and their differences, or products' factors of that size.
Big fromInteger(std::int64_t v) {
    return fromUnsigned(static_cast<std::uint64_t>(v < 0 ? -v : v), v < 0 ? -1 : v > 0 ? 1 : 0);
}

// A finite double as m · 2^e with m an integer of 53 bits at most.
struct Scaled {
    std::int64_t m;
    int e;
};

Scaled scaledOf(double v) {
    assert(std::isfinite(v));
    if (v == 0) return {0, 0};
    int e = 0;
    const double f = std::frexp(v, &e);  // v = f · 2^e, 0.5 <= |f| < 1
    // A double has at most 53 significant bits, so f · 2^53 is an integer and the cast loses
    // nothing. For 1.0, f is 0.5 and e is 1, giving m = 2^52 and e = -52.
    return {static_cast<std::int64_t>(std::ldexp(f, 53)), e - 53};
}

}  // namespace

int compareDistanceWithSum(double x, double y, const std::int32_t* s, double t, double u) {
    const Scaled sx = scaledOf(x), sy = scaledOf(y), st = scaledOf(t), su = scaledOf(u);
    // Every value times 2^k is an integer.
    const int k = std::max({0, -sx.e, -sy.e, -st.e, -su.e});
    // The choice of k makes these exponents non-negative, as timesPowerOfTwo requires.
    const Big X = timesPowerOfTwo(fromInteger(sx.m), sx.e + k), Y = timesPowerOfTwo(fromInteger(sy.m), sy.e + k);
    // The sum is formed in big integers because t + u in doubles could round.
    const Big Tk = add(timesPowerOfTwo(fromInteger(st.m), st.e + k), timesPowerOfTwo(fromInteger(su.m), su.e + k));
    const std::int64_t dx = std::int64_t{s[2]} - s[0], dy = std::int64_t{s[3]} - s[1];
    assert(dx != 0 || dy != 0);
    const Big a = add(X, negate(timesPowerOfTwo(fromInteger(s[0]), k)));
    const Big b = add(Y, negate(timesPowerOfTwo(fromInteger(s[1]), k)));
    // d - t has the sign of C - t·L, with C·2^k and t·2^k here.
    const Big C = add(multiply(fromInteger(dy), a), negate(multiply(fromInteger(dx), b)));
    // S stays unscaled: C² and Tk² both carry the factor 2^(2k), which cancels in the comparison.
    const Big S = add(multiply(fromInteger(dx), fromInteger(dx)), multiply(fromInteger(dy), fromInteger(dy)));
    if (Tk.sign == 0) return C.sign;
    // Differing signs settle the order without squaring; a C of zero lies below a positive sum and
    // above a negative one.
    if (C.sign != Tk.sign) return C.sign != 0 ? C.sign : -Tk.sign;
    const int squares = compareMagnitudes(multiply(C, C), multiply(multiply(Tk, Tk), S));
    // Squaring reverses the order of negatives: -3 is below -2 although 9 is above 4.
    return C.sign > 0 ? squares : -squares;
}

int compareDistanceWith(double x, double y, const std::int32_t* segment, double t) {
    return compareDistanceWithSum(x, y, segment, t, 0);
}

bool acceptedExactly(double x, double y, const std::int32_t* segments, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t* s = segments + 4 * i;
        // A segment of zero length has no line, and the comparison asserts a non-zero length.
        if (s[0] == s[2] && s[1] == s[3]) continue;
        // A distance equal to the tolerance is already a rejection.
        if (compareDistanceWith(x, y, s, 0.00001) >= 0) return false;
    }
    return true;
}
