// A signed integer of up to 4,416 bits, magnitude and sign in 64-bit limbs,
// for the two exact decisions: the judging of a point near the tolerance
// (checker/exact_distance.h) and the sign of a sum of square roots
// (region/root_sum_sign.h). No allocation, no library, the same result on
// every build. Each function is marked cold where it is defined: only the few
// points near the tolerance and the one basis a run proves reach them, and a
// cold function compiles for size, in less of the time DMOJ spends compiling
// the single file for every submission.
#pragma once

#include <cassert>
#include <cstdint>

class ExactInteger {
public:
    __extension__ typedef __int128 Small;

    /// The larger of the two budgets: the judging's square of a difference of
    /// two doubles' coordinates scaled to integers (2,132 bits) shifted by up
    /// to 138 bits, 4,402 bits; the root sums' squarings of three roots of
    /// terms of 211 bits, 28·64 = 1,792 bits.
    static constexpr int capacity = 69;
    static_assert(capacity * 64 >= 4402 && capacity * 64 >= 28 * 64, "room for both budgets");

    /// Zero. User-provided, so that a const zero needs no limb cleared.
    ExactInteger() {}
    static ExactInteger of(Small value);
    /// value · 2^bits; bits >= 0.
    ExactInteger shifted(int bits) const;

    int sign() const { return size_ == 0 ? 0 : (negative_ ? -1 : 1); }
    bool negative() const { return negative_; }
    bool zero() const { return size_ == 0; }
    /// The number of bits of the magnitude: 0 for zero.
    int bitLength() const;
    /// The magnitude's bits from `from` up, 64 of them (bits past the top are 0).
    std::uint64_t bitsFrom(int from) const;
    /// -1, 0 or 1 as |this| is below, equal to or above |other|.
    int compareMagnitude(const ExactInteger& other) const;
    /// The nearest long double but for a few units of its last place per limb.
    long double approximate() const;
    int limbs() const { return size_; }

    ExactInteger operator-() const;
    friend ExactInteger operator+(const ExactInteger& l, const ExactInteger& r);
    friend ExactInteger operator-(const ExactInteger& l, const ExactInteger& r);
    friend ExactInteger operator*(const ExactInteger& l, const ExactInteger& r);

private:
    // Only the limbs below size_ are ever read: none is cleared that is not written.
    std::uint64_t limbs_[capacity];
    int size_ = 0;  // limbs in use; the top one is not 0
    bool negative_ = false;  // never of zero

    void trim();
    // Each returns its result whole, so that no copy is made of it.
    static ExactInteger sumOfMagnitudes(const ExactInteger& a, const ExactInteger& b, bool negative);
    /// |a| - |b|, where |a| >= |b|.
    static ExactInteger differenceOfMagnitudes(const ExactInteger& a, const ExactInteger& b, bool negative);
    /// a + b, b's sign flipped first when `flip`.
    static ExactInteger signedSum(const ExactInteger& a, const ExactInteger& b, bool flip);
};
