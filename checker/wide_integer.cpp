/*
 * Sign-and-magnitude arithmetic on 32-bit limbs, the lowest limb first. Values enter through
 * shifted or ofHalves, are combined by sums, products and shifts, and are read back as a bit
 * length, a 64-bit window or a comparison of magnitudes. A computed result is written into a fresh
 * object with size_ set to the most limbs it could need, and trim then drops the zero limbs on
 * top. bitLength and compareMagnitude depend on that trimming. A zero may keep negative_ set, so
 * sums and products read signs through negative().
 */
#include "checker/wide_integer.h"

[[gnu::cold]] WideInteger WideInteger::shifted(std::int64_t value, int shift) {
    assert(shift >= 0 && shift / 32 + 3 <= capacity);
    WideInteger r;
    r.negative_ = value < 0;
    // Through unsigned arithmetic, so that the most negative value has a magnitude too.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const int whole = shift / 32, part = shift % 32;
    for (int i = 0; i < whole; ++i) r.limbs_[i] = 0;
    // A 64-bit magnitude moved by up to 31 bits spans at most 95 bits, hence three limbs above the
    // whole ones. For value 5 and shift 33, whole is 1, part is 1 and low is 10: the limbs are 0,
    // 10, 0, 0, trimmed to two.
    const std::uint64_t low = magnitude << part;
    // With part 0 the shift would be by 64, which is undefined for a 64-bit type.
    const std::uint64_t high = part == 0 ? 0 : magnitude >> (64 - part);
    r.limbs_[whole] = static_cast<std::uint32_t>(low);
    r.limbs_[whole + 1] = static_cast<std::uint32_t>(low >> 32);
    r.limbs_[whole + 2] = static_cast<std::uint32_t>(high);
    r.size_ = whole + 3;
    r.trim();
    return r;
}

[[gnu::cold]] WideInteger WideInteger::ofHalves(std::uint64_t high, std::uint64_t low) {
    WideInteger r;
    r.limbs_[0] = static_cast<std::uint32_t>(low);
    r.limbs_[1] = static_cast<std::uint32_t>(low >> 32);
    r.limbs_[2] = static_cast<std::uint32_t>(high);
    r.limbs_[3] = static_cast<std::uint32_t>(high >> 32);
    r.size_ = 4;
    r.trim();
    return r;
}

[[gnu::cold]] int WideInteger::bitLength() const {
    if (size_ == 0) return 0;
    // The top limb is not 0, as __builtin_clz requires. Limbs 0 and 1, the value 2^32, give 32 + 1
    // = 33.
    return 32 * (size_ - 1) + (32 - __builtin_clz(limbs_[size_ - 1]));
}

[[gnu::cold]] std::uint64_t WideInteger::bitsFrom(int from) const {
    assert(from >= 0);
    std::uint64_t bits = 0;
    for (int k = 0; k < 64; k += 32) {
        // Two limbs cover each 32 bits wanted.
        const int bit = from + k, limb = bit / 32, part = bit % 32;
        const std::uint64_t low = limb < size_ ? limbs_[limb] : 0;
        const std::uint64_t high = limb + 1 < size_ ? limbs_[limb + 1] : 0;
        // part is below 32, so the 32 bits wanted lie within the pair. From bit 40, the first pass
        // takes limbs 1 and 2 shifted by 8, the second limbs 2 and 3.
        bits |= (((high << 32 | low) >> part) & 0xffffffffu) << k;
    }
    return bits;
}

[[gnu::cold]] int WideInteger::compareMagnitude(const WideInteger& other) const {
    // Without zero limbs on top, more limbs mean a larger magnitude.
    if (size_ != other.size_) return size_ < other.size_ ? -1 : 1;
    for (int i = size_ - 1; i >= 0; --i) {
        if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
    }
    return 0;
}

[[gnu::cold]] WideInteger WideInteger::sumOfMagnitudes(const WideInteger& a, const WideInteger& b, bool negative) {
    const WideInteger& longer = a.size_ >= b.size_ ? a : b;
    const WideInteger& shorter = a.size_ >= b.size_ ? b : a;
    // One limb must be free for the last carry, even when that carry turns out to be 0.
    assert(longer.size_ < capacity);
    WideInteger r;
    std::uint64_t carry = 0;
    for (int i = 0; i < longer.size_; ++i) {
        carry += static_cast<std::uint64_t>(longer.limbs_[i]) + (i < shorter.size_ ? shorter.limbs_[i] : 0);
        r.limbs_[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    r.limbs_[longer.size_] = static_cast<std::uint32_t>(carry);
    r.size_ = longer.size_ + 1;
    r.negative_ = negative;
    r.trim();
    return r;
}

[[gnu::cold]] WideInteger WideInteger::differenceOfMagnitudes(const WideInteger& a, const WideInteger& b, bool negative) {
    assert(a.compareMagnitude(b) >= 0);
    WideInteger r;
    std::int64_t borrow = 0;
    for (int i = 0; i < a.size_; ++i) {
        // Signed 64-bit arithmetic lets a limb go below zero. For 2^32 - 1 the low limb is 0 - 1 =
        // -1, stored as 0xffffffff with a borrow, and the top one is 1 - 0 - 1 = 0, which trim
        // drops.
        std::int64_t limb = static_cast<std::int64_t>(a.limbs_[i]) - (i < b.size_ ? b.limbs_[i] : 0) - borrow;
        borrow = limb < 0 ? 1 : 0;
        if (limb < 0) limb += std::int64_t{1} << 32;
        r.limbs_[i] = static_cast<std::uint32_t>(limb);
    }
    assert(borrow == 0);
    r.size_ = a.size_;
    r.negative_ = negative;
    r.trim();
    return r;
}

[[gnu::cold]] WideInteger WideInteger::signedSum(const WideInteger& a, const WideInteger& b, bool flip) {
    const bool bNegative = b.negative() != flip;
    // Equal signs add the magnitudes; otherwise the smaller is taken from the larger, whose sign
    // the result has. 3 minus 5 makes b negative, finds |3| below |5| and returns 5 - 3 with the
    // negative sign.
    if (a.negative() == bNegative) return sumOfMagnitudes(a, b, bNegative);
    if (a.compareMagnitude(b) >= 0) return differenceOfMagnitudes(a, b, a.negative());
    return differenceOfMagnitudes(b, a, bNegative);
}

[[gnu::cold]] WideInteger WideInteger::plus(const WideInteger& other) const { return signedSum(*this, other, false); }

[[gnu::cold]] WideInteger WideInteger::minus(const WideInteger& other) const { return signedSum(*this, other, true); }

[[gnu::cold]] WideInteger WideInteger::times(std::int64_t factor) const {
    const std::uint64_t magnitude = factor < 0 ? 0 - static_cast<std::uint64_t>(factor) : static_cast<std::uint64_t>(factor);
    assert(magnitude <= 0xffffffffu && size_ < capacity);
    WideInteger r;
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
        // With both factors below 2^32, the product plus a carry below 2^32 still fits 64 bits.
        carry += limbs_[i] * magnitude;
        r.limbs_[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    r.limbs_[size_] = static_cast<std::uint32_t>(carry);
    r.size_ = size_ + 1;
    r.negative_ = negative() != (factor < 0);
    r.trim();
    return r;
}

[[gnu::cold]] WideInteger WideInteger::times(const WideInteger& other) const {
    assert(size_ + other.size_ <= capacity);
    WideInteger r;
    r.size_ = size_ + other.size_;
    // The rows below add to what these limbs hold, so they must start at 0.
    for (int i = 0; i < r.size_; ++i) r.limbs_[i] = 0;
    for (int i = 0; i < size_; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < other.size_; ++j) {
            // This can not overflow: (2^32 - 1)^2 + 2·(2^32 - 1) is exactly 2^64 - 1.
            carry += static_cast<std::uint64_t>(limbs_[i]) * other.limbs_[j] + r.limbs_[i + j];
            r.limbs_[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        // Earlier rows end one limb lower, so the carry is stored here, not added.
        r.limbs_[i + other.size_] = static_cast<std::uint32_t>(carry);
    }
    r.negative_ = negative() != other.negative();
    r.trim();
    return r;
}

[[gnu::cold]] WideInteger WideInteger::shiftedLeft(int bits) const {
    assert(bits >= 0);
    if (size_ == 0) return *this;
    const int whole = bits / 32, part = bits % 32;
    assert(size_ + whole + 1 <= capacity);
    WideInteger r;
    for (int i = 0; i < whole; ++i) r.limbs_[i] = 0;
    std::uint32_t below = 0;
    for (int i = 0; i < size_; ++i) {
        // part 0 is kept apart because a shift of a 32-bit limb by 32, as the next line would
        // make, is undefined.
        r.limbs_[whole + i] = part == 0 ? limbs_[i] : (limbs_[i] << part | below);
        below = part == 0 ? 0 : limbs_[i] >> (32 - part);
    }
    r.limbs_[whole + size_] = below;
    r.size_ = whole + size_ + 1;
    r.negative_ = negative_;
    r.trim();
    return r;
}
