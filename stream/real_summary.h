// Private to the stream module: what decides the double that "%lf" reads from
// a token, kept as the token streams by in bounded memory, so that a token of
// any length is read without being held. Only the digits that can still
// change the rounding are kept, with where the point stands, the exponent and
// whether any later digit is non-zero: the value then lies strictly between
// the same two rounding boundaries as the token's (a boundary between doubles
// has at most 767 significant decimal digits, 14 hexadecimal ones).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A run reads two reals (the judged point) and no more, so every step of the
// summary is marked cold, built for size: it costs the single file that DMOJ
// compiles for every submission less, and no loop over the segments calls it.
class RealSummary {
public:
    /// Takes the next `count` bytes of the token, in file order.
    [[gnu::cold]] void take(const unsigned char* bytes, std::size_t count);
    /// True once the bytes taken are sure to read as a number, whatever follows.
    bool accepted() const { return verdict_ == Verdict::number; }
    /// What realFromText gives for the whole token, up to its first zero byte:
    /// false, with `value` untouched, where it reads nothing.
    bool read(double& value) const;
    /// A short text that realFromText reads as it reads the token; empty for
    /// a token it refuses.
    [[gnu::cold]] std::string text() const;

    // More than any rounding boundary holds, in each base.
    static constexpr std::size_t decimalDigitsKept = 800;
    static constexpr std::size_t hexDigitsKept = 40;

private:
    enum class Phase {
        blanks,      // vertical tabs and form feeds, which the conversion skips
        afterSign,   // the byte after an optional sign picks the form
        word,        // "nan", "inf" or "infinity", being matched
        zero,        // a first digit 0: "0x" or a decimal number
        hexStart,    // "0x", which a hexadecimal digit or the point must follow
        point,       // a point first, which a digit must follow
        integer,     // the digits before the point
        fraction,    // the digits after it
        exponentStart,
        exponentSign,
        exponent,
        done,        // the number has ended; the rest of the token is not read
    };
    enum class Verdict { open, number, refused };

    [[gnu::cold]] void step(unsigned char c);
    [[gnu::cold]] void digit(unsigned value, bool beforePoint);
    void refuse() {
        verdict_ = Verdict::refused;
        phase_ = Phase::done;
    }

    Phase phase_ = Phase::blanks;
    Verdict verdict_ = Verdict::open;
    bool negative_ = false;
    bool hex_ = false;
    // The word being matched, and how many of its letters have been.
    const char* word_ = nullptr;
    std::size_t matched_ = 0;
    bool infinity_ = false;  // "inf" matched; "inity" may follow
    // The significant digits (from the first that is not 0), as many as are kept.
    char digits_[decimalDigitsKept];
    std::size_t kept_ = 0;
    bool anySignificant_ = false;
    bool laterNonZero_ = false;
    // Where the first significant digit stands, in digits, the point counted
    // as 0: the count of significant integer digits, or less the count of
    // zeros after the point before the first significant digit.
    std::int64_t place_ = 0;
    bool exponentNegative_ = false;
    std::int64_t exponent_ = 0;  // saturated, far past any double's range
};
