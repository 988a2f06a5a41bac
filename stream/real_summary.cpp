#include "stream/real_summary.h"

#include "stream/real_text.h"

#include <cassert>

namespace {

char folded(unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

// The value of `c` as a digit of the base, or 16 for a byte that is none.
unsigned digitValue(unsigned char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    if (!hex) return 16;
    const char l = folded(c);
    return l >= 'a' && l <= 'f' ? static_cast<unsigned>(l - 'a' + 10) : 16;
}

// Past it an exponent reads as an infinity or a zero whatever the digits;
// saturating there keeps any count of digits in range.
constexpr std::int64_t exponentCap = 1000000000000000LL;
// The written exponent: far beyond the range of doubles from any digits kept.
constexpr std::int64_t writtenExponentCap = 100000;

}  // namespace

void RealSummary::take(const unsigned char* bytes, std::size_t count) {
    const unsigned char* const end = bytes + count;
    for (const unsigned char* p = bytes; p != end && phase_ != Phase::done; ++p) {
        // The long runs of digits, where a token of any length spends its
        // time, go without the dispatch on the phase.
        if (phase_ == Phase::integer || phase_ == Phase::fraction) {
            const bool beforePoint = phase_ == Phase::integer;
            unsigned value;
            while (p != end && (value = digitValue(*p, hex_)) < 16) {
                digit(value, beforePoint);
                ++p;
            }
            if (p == end) break;
        }
        step(*p);
    }
}

void RealSummary::digit(unsigned value, bool beforePoint) {
    if (!anySignificant_) {
        if (value == 0) {
            if (!beforePoint) --place_;
            return;
        }
        anySignificant_ = true;
    }
    if (beforePoint) ++place_;
    const std::size_t room = hex_ ? hexDigitsKept : decimalDigitsKept;
    if (kept_ < room) {
        digits_[kept_++] = "0123456789abcdef"[value];
    } else if (value != 0) {
        laterNonZero_ = true;
    }
}

void RealSummary::step(unsigned char c) {
    switch (phase_) {
        case Phase::blanks:
            if (c == '\v' || c == '\f') return;
            phase_ = Phase::afterSign;
            if (c == '-' || c == '+') {
                negative_ = c == '-';
                return;
            }
            step(c);
            return;
        case Phase::afterSign:
            if (folded(c) == 'n' || folded(c) == 'i') {
                word_ = folded(c) == 'n' ? "nan" : "inf";
                matched_ = 1;
                phase_ = Phase::word;
            } else if (c == '0') {
                phase_ = Phase::zero;
            } else if (c == '.') {
                phase_ = Phase::point;
            } else if (digitValue(c, false) < 10) {
                verdict_ = Verdict::number;
                phase_ = Phase::integer;
                digit(c - '0', true);
            } else {
                refuse();
            }
            return;
        case Phase::word:
            if (word_[matched_] == '\0') {
                // "inf" read: "inity" may follow, but must follow whole once begun.
                if (!infinity_ && folded(c) == 'i') {
                    infinity_ = true;
                    word_ = "inity";
                    matched_ = 1;
                    return;
                }
                verdict_ = Verdict::number;
                phase_ = Phase::done;
                return;
            }
            if (folded(c) != word_[matched_]) {
                refuse();
                return;
            }
            ++matched_;
            // Only a "nan" or an "infinity" whole cannot be taken back; "inf" waits for the byte after it.
            if (word_[matched_] == '\0' && (word_[0] == 'n' || infinity_)) {
                verdict_ = Verdict::number;
                phase_ = Phase::done;
            }
            return;
        case Phase::zero:
            // "0x" must be followed by a digit or the point; a "0" alone is a number.
            if (folded(c) == 'x') {
                hex_ = true;
                phase_ = Phase::hexStart;
                return;
            }
            verdict_ = Verdict::number;
            phase_ = Phase::integer;
            step(c);
            return;
        case Phase::hexStart:
            if (c == '.') {
                verdict_ = Verdict::number;
                phase_ = Phase::fraction;
            } else if (digitValue(c, true) < 16) {
                verdict_ = Verdict::number;
                phase_ = Phase::integer;
                digit(digitValue(c, true), true);
            } else {
                refuse();
            }
            return;
        case Phase::point:
            if (digitValue(c, false) < 10) {
                verdict_ = Verdict::number;
                phase_ = Phase::fraction;
                digit(c - '0', false);
            } else {
                refuse();
            }
            return;
        case Phase::integer:
            if (digitValue(c, hex_) < 16) {
                digit(digitValue(c, hex_), true);
                return;
            }
            if (c == '.') {
                phase_ = Phase::fraction;
                return;
            }
            [[fallthrough]];
        case Phase::fraction:
            if (phase_ == Phase::fraction && digitValue(c, hex_) < 16) {
                digit(digitValue(c, hex_), false);
                return;
            }
            phase_ = folded(c) == (hex_ ? 'p' : 'e') ? Phase::exponentStart : Phase::done;
            return;
        case Phase::exponentStart:
            if (c == '-' || c == '+') {
                exponentNegative_ = c == '-';
                phase_ = Phase::exponentSign;
                return;
            }
            [[fallthrough]];
        case Phase::exponentSign:
        case Phase::exponent:
            if (digitValue(c, false) < 10) {
                phase_ = Phase::exponent;
                if (exponent_ < exponentCap) exponent_ = exponent_ * 10 + (c - '0');
            } else {
                phase_ = Phase::done;
            }
            return;
        case Phase::done:
            return;
    }
}

std::string RealSummary::text() const {
    // What is open at the token's end is settled by its end, as by a zero byte.
    if (verdict_ == Verdict::refused) return std::string();
    std::string text = negative_ ? "-" : "";
    if (phase_ == Phase::word || (phase_ == Phase::done && word_ != nullptr)) {
        if (word_[0] == 'n') return matched_ == 3 ? text + "nan" : std::string();
        if (infinity_) return matched_ == 5 ? text + "infinity" : std::string();
        return matched_ == 3 ? text + "inf" : std::string();
    }
    if (phase_ == Phase::zero) return text + "0";
    if (verdict_ != Verdict::number) return std::string();
    if (!anySignificant_) return text + "0";
    // The place of the first digit after the written point, in the base's digits.
    const std::int64_t scale = hex_ ? 4 : 1;
    std::int64_t written = place_ * scale + (exponentNegative_ ? -exponent_ : exponent_);
    if (written > writtenExponentCap) written = writtenExponentCap;
    if (written < -writtenExponentCap) written = -writtenExponentCap;
    text += hex_ ? "0x0." : "0.";
    text.append(digits_, kept_);
    // Any digit strictly between the kept ones and the next boundary rounds
    // the same way as the digits it stands for.
    if (laterNonZero_) text += '1';
    text += hex_ ? 'p' : 'e';
    text += std::to_string(written);
    assert(text.size() < decimalDigitsKept + 32);
    return text;
}

bool RealSummary::read(double& value) const {
    const std::string summary = text();
    return !summary.empty() && realFromText(summary.c_str(), value);
}
