/*
 * Sign-and-magnitude arithmetic on 64-bit limbs, the lowest first, with 128-bit intermediates to
 * carry between them. Values enter through of, pass through the operators and shifted, and are
 * read back as bits, a comparison or a long double. Both + and - go through signedSum, which picks
 * a sum or a difference of magnitudes. Sums, differences and products set size_ to the most limbs
 * possible and leave it to trim to restore the two invariants: a top limb that is not 0, and no
 * sign on a zero.
 */
#include "exact_integer/exact_integer.h"

namespace {

// Wide enough for a product of two limbs plus two more limbs; __extension__ keeps pedantic builds
// from warning about the type.
__extension__ typedef unsigned __int128 LimbProduct;

}  // namespace

[[gnu::cold]] void ExactInteger::trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
    // signedSum and negative() read negative_ directly, so a zero that kept its sign would be
    // taken for a negative number.
    if (size_ == 0) negative_ = false;
}

[[gnu::cold]] ExactInteger ExactInteger::of(Small value) {
    ExactInteger r;
    // Through unsigned arithmetic, so that the most negative value has a magnitude too.
    const LimbProduct magnitude = value < 0 ? LimbProduct{0} - static_cast<LimbProduct>(value) : static_cast<LimbProduct>(value);
    r.limbs_[0] = static_cast<std::uint64_t>(magnitude);
    r.limbs_[1] = static_cast<std::uint64_t>(magnitude >> 64);
    r.size_ = 2;
    r.negative_ = value < 0;
    r.trim();
    return r;
}

[[gnu::cold]] ExactInteger ExactInteger::shifted(int bits) const {
    assert(bits >= 0);
    ExactInteger r;
    if (size_ == 0) return r;
    const int whole = bits / 64, part = bits % 64;
    // A limb more only for the bits that leave the top one, so that the
    // budget is the value's bits and not one limb over.
    const std::uint64_t out = part == 0 ? 0 : limbs_[size_ - 1] >> (64 - part);
    // Shifting 2^63 by 1 gives out = 1, so size_ is 2 and the limbs are 0 and 1. Shifting 1 by 1
    // gives out = 0 and stays at one limb.
    r.size_ = whole + size_ + (out != 0 ? 1 : 0);
    assert(r.size_ <= capacity);
    for (int i = 0; i < whole; ++i) r.limbs_[i] = 0;
    std::uint64_t below = 0;
    for (int i = 0; i < size_; ++i) {
        r.limbs_[whole + i] = part == 0 ? limbs_[i] : (limbs_[i] << part | below);
        below = part == 0 ? 0 : limbs_[i] >> (64 - part);
    }
    if (out != 0) r.limbs_[whole + size_] = out;
    // No trim is needed: if no bit left the old top limb, that limb is still not 0 after the
    // shift, and otherwise out is the top.
    assert(r.limbs_[r.size_ - 1] != 0);
    r.negative_ = negative_;
    return r;
}

[[gnu::cold]] int ExactInteger::bitLength() const {
    if (size_ == 0) return 0;
    return 64 * size_ - __builtin_clzll(limbs_[size_ - 1]);
}

[[gnu::cold]] std::uint64_t ExactInteger::bitsFrom(int from) const {
    assert(from >= 0);
    const int limb = from / 64, part = from % 64;
    const std::uint64_t low = limb < size_ ? limbs_[limb] : 0;
    const std::uint64_t high = limb + 1 < size_ ? limbs_[limb + 1] : 0;
    // part 0 returns early because a shift by 64 is undefined.
    return part == 0 ? low : (low >> part | high << (64 - part));
}

[[gnu::cold]] int ExactInteger::compareMagnitude(const ExactInteger& other) const {
    if (size_ != other.size_) return size_ < other.size_ ? -1 : 1;
    for (int i = size_ - 1; i >= 0; --i) {
        if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
    }
    return 0;
}

[[gnu::cold]] long double ExactInteger::approximate() const {
    long double v = 0;
    // Horner's rule from the top limb down: limbs 5 and 2 give 2·2^64 + 5. Each step may round.
    for (int i = size_ - 1; i >= 0; --i) v = v * 0x1p64L + static_cast<long double>(limbs_[i]);
    return negative_ ? -v : v;
}

[[gnu::cold]] ExactInteger ExactInteger::operator-() const {
    ExactInteger r = *this;
    if (r.size_ != 0) r.negative_ = !r.negative_;
    return r;
}

[[gnu::cold]] ExactInteger ExactInteger::sumOfMagnitudes(const ExactInteger& a, const ExactInteger& b, bool negative) {
    const ExactInteger& longer = a.size_ >= b.size_ ? a : b;
    const ExactInteger& shorter = a.size_ >= b.size_ ? b : a;
    // A free limb is required even if the last carry is 0.
    assert(longer.size_ < capacity);
    ExactInteger r;
    std::uint64_t carry = 0;
    for (int i = 0; i < longer.size_; ++i) {
        const LimbProduct t = LimbProduct{longer.limbs_[i]} + (i < shorter.size_ ? shorter.limbs_[i] : 0) + carry;
        r.limbs_[i] = static_cast<std::uint64_t>(t);
        carry = static_cast<std::uint64_t>(t >> 64);
    }
    r.limbs_[longer.size_] = carry;
    r.size_ = longer.size_ + 1;
    r.negative_ = negative;
    r.trim();
    return r;
}

[[gnu::cold]] ExactInteger ExactInteger::differenceOfMagnitudes(const ExactInteger& a, const ExactInteger& b, bool negative) {
    assert(a.compareMagnitude(b) >= 0);
    ExactInteger r;
    std::uint64_t borrow = 0;
    for (int i = 0; i < a.size_; ++i) {
        const std::uint64_t subtrahend = i < b.size_ ? b.limbs_[i] : 0;
        const std::uint64_t d = a.limbs_[i] - subtrahend;
        r.limbs_[i] = d - borrow;
        // A borrow arises when the limb is below the subtrahend, or when they are equal and a
        // borrow came in. For 2^64 - 1 the low limb wraps to all ones and borrows; the top one is
        // 1 - 0 - 1 = 0 and is trimmed.
        borrow = (a.limbs_[i] < subtrahend || d < borrow) ? 1 : 0;
    }
    assert(borrow == 0);
    r.size_ = a.size_;
    r.negative_ = negative;
    r.trim();
    return r;
}

[[gnu::cold]] ExactInteger ExactInteger::signedSum(const ExactInteger& a, const ExactInteger& b, bool flip) {
    // With flip, a zero b counts as negative here. That does no harm: its magnitude adds nothing,
    // and trim clears the sign of a zero result.
    const bool bNegative = b.negative_ != flip;
    if (a.negative_ == bNegative) return sumOfMagnitudes(a, b, bNegative);
    if (a.compareMagnitude(b) >= 0) return differenceOfMagnitudes(a, b, a.negative_);
    return differenceOfMagnitudes(b, a, bNegative);
}

[[gnu::cold]] ExactInteger operator+(const ExactInteger& l, const ExactInteger& r) {
    return ExactInteger::signedSum(l, r, false);
}

[[gnu::cold]] ExactInteger operator-(const ExactInteger& l, const ExactInteger& r) {
    return ExactInteger::signedSum(l, r, true);
}

[[gnu::cold]] ExactInteger operator*(const ExactInteger& l, const ExactInteger& r) {
    ExactInteger p;
    if (l.size_ == 0 || r.size_ == 0) return p;
    // Every product formed is within the budgets above.
    assert(l.size_ + r.size_ <= ExactInteger::capacity);
    p.size_ = l.size_ + r.size_;
    for (int i = 0; i < p.size_; ++i) p.limbs_[i] = 0;
    for (int i = 0; i < l.size_; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < r.size_; ++j) {
            // The largest case, (2^64 - 1)^2 + 2·(2^64 - 1), is exactly 2^128 - 1, so t can not
            // overflow.
            const LimbProduct t = LimbProduct{l.limbs_[i]} * r.limbs_[j] + p.limbs_[i + j] + carry;
            p.limbs_[i + j] = static_cast<std::uint64_t>(t);
            carry = static_cast<std::uint64_t>(t >> 64);
        }
        // No earlier row has reached this limb, so the carry replaces the 0 there.
        p.limbs_[i + r.size_] = carry;
    }
    p.negative_ = l.negative_ != r.negative_;
    p.trim();
    return p;
}
