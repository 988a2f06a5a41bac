// The bounded integer of both exact decisions, against 128-bit arithmetic
// where its values fit, and against identities at the widths the budgets
// name: carries and borrows across limbs, shifts at and beside a limb's
// edge, the bits read across two limbs, and the most negative value.
#include "exact_integer/exact_integer.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using Small = ExactInteger::Small;
__extension__ typedef unsigned __int128 Magnitude;

const Small most = static_cast<Small>(~Magnitude{0} >> 1);

// The low 128 bits of the magnitude, and the sign, as 128-bit integers hold them.
void expectValue(const ExactInteger& v, Small expected, const std::string& what) {
    const Magnitude magnitude = expected < 0 ? Magnitude{0} - static_cast<Magnitude>(expected) : static_cast<Magnitude>(expected);
    EXPECT_EQ(v.sign(), expected < 0 ? -1 : (expected > 0 ? 1 : 0)) << what;
    EXPECT_EQ(v.bitsFrom(0), static_cast<std::uint64_t>(magnitude)) << what;
    EXPECT_EQ(v.bitsFrom(64), static_cast<std::uint64_t>(magnitude >> 64)) << what;
    EXPECT_EQ(v.bitsFrom(128), 0u) << what;
    int bits = 0;
    while (bits < 128 && magnitude >> bits != 0) ++bits;
    EXPECT_EQ(v.bitLength(), bits) << what;
    for (int from : {1, 31, 63, 65, 100}) {
        EXPECT_EQ(v.bitsFrom(from), static_cast<std::uint64_t>(magnitude >> from)) << what << " from bit " << from;
    }
}

TEST(ExactInteger, AgreesWith128BitArithmeticWhereItFits) {
    const Small edges[] = {0, 1, -1, 2, (Small{1} << 63) - 1, Small{1} << 63, -(Small{1} << 64), (Small{1} << 64) - 1,
                           (Small{1} << 64) + 1, most, -most, -most - 1};
    for (Small v : edges) expectValue(ExactInteger::of(v), v, "the value");
    std::mt19937_64 random(41);
    for (int round = 0; round < 2000; ++round) {
        // Terms of 1 to 62 bits, so that every sum and product fits in 127.
        const int lBits = 1 + static_cast<int>(random() % 62), rBits = 1 + static_cast<int>(random() % 62);
        const Small l = static_cast<Small>(random() >> (64 - lBits)) * (random() % 2 ? 1 : -1);
        const Small r = static_cast<Small>(random() >> (64 - rBits)) * (random() % 2 ? 1 : -1);
        const ExactInteger a = ExactInteger::of(l), b = ExactInteger::of(r);
        const std::string what = std::to_string(static_cast<long long>(l)) + " and " + std::to_string(static_cast<long long>(r));
        expectValue(a + b, l + r, what + ": sum");
        expectValue(a - b, l - r, what + ": difference");
        expectValue(b - a, r - l, what + ": difference reversed");
        expectValue(a * b, l * r, what + ": product");
        expectValue(-a, -l, what + ": negation");
        const int shift = static_cast<int>(random() % 65);
        expectValue(a.shifted(shift), l * (Small{1} << shift), what + ": shifted by " + std::to_string(shift));
        const Small ml = l < 0 ? -l : l, mr = r < 0 ? -r : r;
        EXPECT_EQ(a.compareMagnitude(b), ml < mr ? -1 : (ml > mr ? 1 : 0)) << what;
        EXPECT_EQ(a.approximate(), static_cast<long double>(l)) << what;
    }
}

// A value of `bits` bits, all ones: 2^bits - 1.
ExactInteger ones(int bits) { return ExactInteger::of(1).shifted(bits) - ExactInteger::of(1); }

TEST(ExactInteger, HoldsTheJudgingsWidestSquare) {
    // The judging's widest numerator, 2,132 bits, squared and shifted by 138:
    // 4,402 bits, the larger budget, with the carries and borrows of every limb.
    const ExactInteger n = ones(2132);
    EXPECT_EQ(n.bitLength(), 2132);
    const ExactInteger square = (n * n).shifted(138);
    EXPECT_EQ(square.bitLength(), 4402);
    // (2^k - 1)² = 2^2k - 2^(k+1) + 1.
    const ExactInteger expected = (ExactInteger::of(1).shifted(4264) - ExactInteger::of(1).shifted(2133) + ExactInteger::of(1)).shifted(138);
    EXPECT_EQ(square.compareMagnitude(expected), 0);
    EXPECT_EQ((square - expected).sign(), 0);
    EXPECT_EQ((-square + expected).sign(), 0);
    EXPECT_EQ(square.bitsFrom(138), 1u);
    EXPECT_EQ(square.bitsFrom(4402 - 64), ~std::uint64_t{0});
    EXPECT_EQ(square.bitsFrom(4400), 3u);
}

TEST(ExactInteger, KeepsIdentitiesAcrossLimbs) {
    std::mt19937_64 random(43);
    for (int round = 0; round < 200; ++round) {
        // Sums of shifted words of random signs, up to 800 bits.
        ExactInteger a, b;
        for (int k = 0; k < 6; ++k) {
            a = a + ExactInteger::of(static_cast<std::int64_t>(random())).shifted(static_cast<int>(random() % 740));
            b = b - ExactInteger::of(static_cast<std::int64_t>(random())).shifted(static_cast<int>(random() % 740));
        }
        const std::string what = "round " + std::to_string(round);
        EXPECT_EQ(((a + b) * (a - b) - (a * a - b * b)).sign(), 0) << what;
        EXPECT_EQ((a - b + b - a).sign(), 0) << what;
        EXPECT_EQ((a.shifted(70) - a * ExactInteger::of(Small{1} << 70)).sign(), 0) << what;
        const int order = a.compareMagnitude(b);
        EXPECT_EQ(order, -b.compareMagnitude(a)) << what;
        if (order != 0) {
            EXPECT_EQ((a * a - b * b).sign(), order) << what;
            // The larger magnitude sets the sum's sign.
            EXPECT_EQ((a + b).sign(), order > 0 ? a.sign() : b.sign()) << what;
        }
    }
}

}  // namespace
