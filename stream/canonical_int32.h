// The one rule of a 32-bit integer in canonical decimal form: an optional
// minus, one to ten digits, no leading zero and no "-0", within the range.
// The checker's fast path and the validator's canonical lines read by it in
// place; the validator's layout scan judges a token it holds by it, and only
// names which part of the rule the token broke.
#pragma once

#include "stream/digit_run.h"

#include <cstdint>
#include <limits>

namespace canonical_int32 {

/// Whether `count` digits at `digits`, after a minus when `negative`, have the
/// form: one to ten of them, no leading zero, no "-0".
inline bool formHolds(const unsigned char* digits, unsigned count, bool negative) {
    return count - 1 < 10 && (*digits != '0' || (count == 1 && !negative));
}

/// Whether the value of such digits, with its sign, is within 32 bits.
inline bool inRange(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

/// The integer whose text starts at `p`, into `value`, and the byte after its
/// digits; null where the text is not one, `value` untouched. Needs 16
/// readable bytes after the sign, which the stream's buffer keeps.
inline const unsigned char* read(const unsigned char* p, std::int32_t& value) {
    const bool negative = *p == '-';
    const unsigned char* const digits = p + negative;
    const unsigned count = digit_run::length(digits);
    if (!formHolds(digits, count, negative)) return nullptr;
    const std::int64_t magnitude = static_cast<std::int64_t>(digit_run::value(digits, count));
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (!inRange(signedValue)) return nullptr;
    value = static_cast<std::int32_t>(signedValue);
    return digits + count;
}

}  // namespace canonical_int32
