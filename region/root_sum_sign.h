// The exact sign of a0 + a1·√n1 + a2·√n2 + a3·√n3 for integers a_i and
// n_i >= 0: the form of t* against a dyadic bound, t* being integers over a
// sum of square roots. Long double decides first, within a bound on its
// rounding; only where that bound reaches 0 do the integers decide, by
// squaring away one root at a time, each time by the signs of the two sides.
#pragma once

#include <cstdint>

namespace root_sum {

__extension__ typedef __int128 Small;

/// A signed integer of up to `capacity` 64-bit limbs, magnitude and sign:
/// enough for the squarings of three roots of terms of 200 bits.
class Integer {
public:
    static constexpr int capacity = 28;

    Integer() = default;
    static Integer of(Small value);
    /// value · 2^shift.
    Integer shifted(int shift) const;

    int sign() const { return size_ == 0 ? 0 : (negative_ ? -1 : 1); }
    Integer operator-() const;
    friend Integer operator+(const Integer& l, const Integer& r);
    friend Integer operator-(const Integer& l, const Integer& r) { return l + (-r); }
    friend Integer operator*(const Integer& l, const Integer& r);
    /// The nearest long double but for a few units of its last place per limb.
    long double approximate() const;
    int limbs() const { return size_; }

private:
    bool negative_ = false;
    int size_ = 0;  // limbs in use; the top one is not 0
    std::uint64_t limb_[capacity] = {};

    void trim();
};

/// One term a·√n.
struct RootTerm {
    Integer a;
    Integer n;  // >= 0
};

/// -1, 0 or 1: the sign of a0 + Σ terms, for up to three terms.
int sign(const Integer& a0, const RootTerm* terms, int count);

}  // namespace root_sum
