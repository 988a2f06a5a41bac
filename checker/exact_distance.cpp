#include "checker/exact_distance.h"

#include "checker/signed_distance.h"
#include "exact_integer/exact_integer.h"
#include "task/float_math.h"

#include <cassert>

namespace {

// A finite double as mantissa · 2^exponent, the sign in the mantissa.
struct Binary {
    std::int64_t mantissa;
    int exponent;
};

[[gnu::cold]] Binary binaryOf(double v) {
    assert(float_math::isFinite(v));
    std::uint64_t bits;
    __builtin_memcpy(&bits, &v, sizeof bits);
    const int field = static_cast<int>(bits >> 52 & 0x7ff);
    const std::int64_t fraction = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << 52) - 1));
    // A subnormal has no hidden bit and the exponent of the smallest normal.
    const std::int64_t mantissa = field == 0 ? fraction : fraction | std::int64_t{1} << 52;
    const int exponent = (field == 0 ? 1 : field) - 1075;
    return {bits >> 63 ? -mantissa : mantissa, exponent};
}

// The tolerance as an integer times a power of two, and the bits of that
// integer's square: constants, so that no run pays for them at its start.
constexpr Binary toleranceBinary = {0x14f8b588e368f1, -69};
static_assert(0x14f8b588e368f1p-69 == tolerance, "the tolerance as t·2^e");
constexpr int toleranceSquareBits = 105;
static_assert(0x14f8b588e368f1 >> 52 == 1 && 0x14f8b588e368f1 * 1.0 * 0x14f8b588e368f1 < 0x1p105 &&
                  0x14f8b588e368f1 * 1.0 * 0x14f8b588e368f1 >= 0x1p104,
              "t² has 105 bits");

// C · 2^scale, where C = dy·(x - x1) - dx·(y - y1), exactly. Its bits: the
// coordinates scaled to integers have at most 53 + 971 + 1074 + 1 bits, the
// products 33 more, the difference 1 more: 2,132.
struct ScaledNumerator {
    ExactInteger value;
    int scale;
};

// The power of two that makes both coordinates integers.
[[gnu::cold]] int scaleOf(Binary bx, Binary by) {
    int scale = 0;
    if (bx.exponent < scale) scale = bx.exponent;
    if (by.exponent < scale) scale = by.exponent;
    return -scale;
}

[[gnu::cold]] ScaledNumerator scaledNumerator(double x, double y, const std::int32_t* s) {
    const Binary bx = binaryOf(x), by = binaryOf(y);
    const int scale = scaleOf(bx, by);
    const std::int64_t dx = std::int64_t{s[2]} - s[0], dy = std::int64_t{s[3]} - s[1];
    const ExactInteger across = ExactInteger::of(bx.mantissa).shifted(bx.exponent + scale) - ExactInteger::of(s[0]).shifted(scale);
    const ExactInteger up = ExactInteger::of(by.mantissa).shifted(by.exponent + scale) - ExactInteger::of(s[1]).shifted(scale);
    return {across * ExactInteger::of(dy) - up * ExactInteger::of(dx), scale};
}

}  // namespace

namespace {

using Numerator128 = ExactInteger::Small;

// Scaled coordinates below 2^92 (a mantissa times at most 2^38, less an
// endpoint times at most 2^58) and so a numerator below 2^125: the common
// case, in 128-bit integers.
[[gnu::cold]] bool narrow(Binary bx, Binary by, int scale) { return bx.exponent + scale <= 38 && by.exponent + scale <= 38 && scale <= 58; }

[[gnu::cold]] int bitLength(std::uint64_t v) { return v == 0 ? 0 : 64 - __builtin_clzll(v); }

// (C·2^scale)² < t²·(dx² + dy²)·2^(2·scale + 2e), for C > 0 with `bits` bits.
// A numerator far from T·L in size is decided by bit lengths alone, which
// keeps a point far out at the cost of its numerator: C'² lies in
// [2^(2b - 2), 2^(2b)), the right side in [2^(high - 2), 2^high).
[[gnu::cold]] bool squareBelow(const ExactInteger& numerator, int bits, int scale, std::int64_t dx, std::int64_t dy) {
    // Each square is below 2^64, their sum below 2^65.
    const std::uint64_t ax = static_cast<std::uint64_t>(dx < 0 ? -dx : dx), ay = static_cast<std::uint64_t>(dy < 0 ? -dy : dy);
    const std::uint64_t xx = ax * ax, yy = ay * ay;
    const int lengthBits = xx + yy < xx ? 65 : bitLength(xx + yy);
    const int shift = 2 * scale + 2 * toleranceBinary.exponent;
    const int high = toleranceSquareBits + lengthBits + shift;
    if (2 * bits - 2 >= high) return false;
    if (2 * bits <= high - 2) return true;
    const ExactInteger t = ExactInteger::of(toleranceBinary.mantissa);
    const ExactInteger lengthSquared = ExactInteger::of(Numerator128{dx} * dx + Numerator128{dy} * dy);
    const ExactInteger right = t * t * lengthSquared;
    const ExactInteger left = numerator * numerator;
    return shift >= 0 ? left.compareMagnitude(right.shifted(shift)) < 0
                      : left.shifted(-shift).compareMagnitude(right) < 0;
}

}  // namespace

[[gnu::cold]] bool exactlyBelowTolerance(double x, double y, const std::int32_t* s) {
    // The length is positive and so is the tolerance: a point on the line or
    // left of it is inside. Right of it, C < T·L exactly when C² < T²·(dx² + dy²).
    const std::int64_t dx = std::int64_t{s[2]} - s[0], dy = std::int64_t{s[3]} - s[1];
    const Binary bx = binaryOf(x), by = binaryOf(y);
    const int scale = scaleOf(bx, by);
    if (narrow(bx, by, scale)) {
        const Numerator128 across = Numerator128{bx.mantissa} * (Numerator128{1} << (bx.exponent + scale)) - Numerator128{s[0]} * (Numerator128{1} << scale);
        const Numerator128 up = Numerator128{by.mantissa} * (Numerator128{1} << (by.exponent + scale)) - Numerator128{s[1]} * (Numerator128{1} << scale);
        const Numerator128 c = across * dy - up * dx;
        if (c <= 0) return true;
        const std::uint64_t high = static_cast<std::uint64_t>(c >> 64), low = static_cast<std::uint64_t>(c);
        const int bits = high != 0 ? 64 + bitLength(high) : bitLength(low);
        return squareBelow(ExactInteger::of(c), bits, scale, dx, dy);
    }
    const ScaledNumerator n = scaledNumerator(x, y, s);
    if (n.value.sign() <= 0) return true;
    return squareBelow(n.value, n.value.bitLength(), n.scale, dx, dy);
}

namespace {

using signed_distance_detail::rounded;

// Double-double arithmetic: a value held as hi + lo with |lo| at most half a
// unit of hi's last place. Every product goes through `rounded`, since a
// fused multiply-add would change the error terms, and with them the bytes.
struct DoubleDouble {
    double hi;
    double lo;
};

[[gnu::cold]] DoubleDouble twoSum(double a, double b) {
    const double s = a + b, bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// The halves of a double of at most 2^996 in size, of 26 bits each.
[[gnu::cold]] DoubleDouble split(double a) {
    const double c = rounded(134217729.0 * a);
    const double hi = c - (c - a);
    return {hi, a - hi};
}

[[gnu::cold]] DoubleDouble twoProduct(double a, double b) {
    const double p = rounded(a * b);
    const DoubleDouble sa = split(a), sb = split(b);
    const double error = ((rounded(sa.hi * sb.hi) - p) + rounded(sa.hi * sb.lo) + rounded(sa.lo * sb.hi)) +
                         rounded(sa.lo * sb.lo);
    return {p, error};
}

// The square root of an exact sum of two squares of at most 2^64 each.
[[gnu::cold]] DoubleDouble lengthOf(double dx, double dy) {
    const DoubleDouble xx = twoProduct(dx, dx), yy = twoProduct(dy, dy);
    const DoubleDouble sum = twoSum(xx.hi, yy.hi);
    const DoubleDouble s = twoSum(sum.hi, sum.lo + xx.lo + yy.lo);
    const double root = float_math::squareRoot(s.hi);
    const DoubleDouble square = twoProduct(root, root);
    const double correction = (((s.hi - square.hi) - square.lo) + s.lo) / (2 * root);
    return twoSum(root, correction);
}

// (n.hi + n.lo) / (d.hi + d.lo), to within a few units of 2^-100 relative.
[[gnu::cold]] double quotient(DoubleDouble n, DoubleDouble d) {
    const double first = n.hi / d.hi;
    const DoubleDouble back = twoProduct(first, d.hi);
    const double rest = (((n.hi - back.hi) - back.lo) + n.lo) - rounded(first * d.lo);
    return first + rest / d.hi;
}

}  // namespace

[[gnu::cold]] double faithfulDistance(double x, double y, const std::int32_t* s) {
    const ScaledNumerator n = scaledNumerator(x, y, s);
    const double dx = static_cast<double>(std::int64_t{s[2]} - s[0]);
    const double dy = static_cast<double>(std::int64_t{s[3]} - s[1]);
    assert(dx != 0 || dy != 0);
    if (n.value.zero()) return 0;
    // The numerator's top 106 bits as two doubles of 53 each, in units of
    // 2^(bits - 53), scaled back at the end: what lies below them is less than
    // 2^-105 of it.
    const int bits = n.value.bitLength();
    const std::uint64_t mask = (std::uint64_t{1} << 53) - 1;
    const auto field = [&](int from) -> std::uint64_t {  // the 53 bits from `from` up; none below bit 0
        if (from >= 0) return n.value.bitsFrom(from) & mask;
        return from <= -53 ? 0 : n.value.bitsFrom(0) << -from & mask;
    };
    const double upper = static_cast<double>(field(bits - 53)), lower = static_cast<double>(field(bits - 106));
    const double sign = n.value.negative() ? -1 : 1;
    const DoubleDouble numerator = {sign * upper, sign * lower * 0x1p-53};
    const double q = quotient(numerator, lengthOf(dx, dy));
    return float_math::scaled(q, bits - 53 - n.scale);
}
