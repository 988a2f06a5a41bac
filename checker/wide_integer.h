// A signed integer of up to 4,800 bits in 32-bit limbs, with the few
// operations the exact judging of a point needs: no allocation, no library,
// the same result on every build. Each function is marked cold where it is
// defined: only the few points near the tolerance reach them, and a cold
// function compiles for size, in less of the time DMOJ spends compiling the
// single file for every submission.
#pragma once

#include <cassert>
#include <cstdint>

class WideInteger {
public:
    /// Room for the square of a difference of two doubles' coordinates scaled
    /// to integers (2,132 bits) and a shift of 138 bits: 4,402 bits.
    static constexpr int capacity = 150;

    /// value · 2^shift; shift >= 0.
    static WideInteger shifted(std::int64_t value, int shift);

    /// high · 2^64 + low.
    static WideInteger ofHalves(std::uint64_t high, std::uint64_t low);

    bool negative() const { return negative_ && size_ > 0; }
    bool zero() const { return size_ == 0; }
    /// The number of bits of the magnitude: 0 for zero.
    int bitLength() const;
    /// The magnitude's bits from `from` up, 64 of them (bits past the top are 0).
    std::uint64_t bitsFrom(int from) const;

    WideInteger plus(const WideInteger& other) const;
    WideInteger minus(const WideInteger& other) const;
    /// The product with a factor of at most 32 bits, of either sign.
    WideInteger times(std::int64_t factor) const;
    WideInteger times(const WideInteger& other) const;
    WideInteger shiftedLeft(int bits) const;
    /// -1, 0 or 1 as |this| is below, equal to or above |other|.
    int compareMagnitude(const WideInteger& other) const;

private:
    // Only the limbs below size_ are ever read: none is cleared that is not written.
    std::uint32_t limbs_[capacity];
    int size_ = 0;  // limbs in use; the top one is not 0
    bool negative_ = false;

    void trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
    }
    // Each returns its result whole, so that no 600-byte copy is made of it.
    static WideInteger sumOfMagnitudes(const WideInteger& a, const WideInteger& b, bool negative);
    /// |a| - |b|, where |a| >= |b|.
    static WideInteger differenceOfMagnitudes(const WideInteger& a, const WideInteger& b, bool negative);
    /// a + b, b's sign flipped first when `flip`.
    static WideInteger signedSum(const WideInteger& a, const WideInteger& b, bool flip);
};
