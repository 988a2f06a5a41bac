// Private to the stream module: the run of decimal digits at the start of a
// token, found and converted without a branch per digit. Both need 16
// readable bytes from where they start; the stream's buffer keeps them. Each
// has a portable form, which the tests hold the fast forms to.
#pragma once

#include "stream/byte_lanes.h"

#include <cstdint>
#include <cstring>

namespace digit_run {

inline unsigned lengthPortable(const unsigned char* p) {
    unsigned n = 0;
    while (n < 16 && static_cast<unsigned>(p[n]) - '0' <= 9) ++n;
    return n;
}

inline std::uint64_t valuePortable(const unsigned char* p, unsigned n) {
    std::uint64_t v = 0;
    for (unsigned i = 0; i < n; ++i) v = v * 10 + (p[i] - '0');
    return v;
}

#if defined(__SSE2__)
inline unsigned lengthWide(const unsigned char* p) {
    const byte_lanes::Lanes isDigit = byte_lanes::inRange(byte_lanes::load(p), '0', 10);
    const unsigned notDigit = ~byte_lanes::maskOf(isDigit) & 0xFFFFu;
    return static_cast<unsigned>(__builtin_ctz(notDigit | 0x10000u));
}
#endif

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
inline constexpr bool haveEightAtOnce = true;

// Eight digit values, the first one in the lowest byte, as one number.
inline std::uint64_t eightDigitValues(std::uint64_t v) {
    v = v * 10 + (v >> 8);
    return (((v & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
            (((v >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
           32;
}

inline std::uint64_t digitBytes(const unsigned char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    // The bytes after the digits may borrow, but only from bytes above them,
    // which the callers shift out.
    return v - 0x3030303030303030ull;
}

inline std::uint64_t valueEightAtOnce(const unsigned char* p, unsigned n) {
    if (n <= 8) return eightDigitValues(digitBytes(p) << (8 * (8 - n)));  // leading zero digits fill the front
    const std::uint64_t head = n == 9 ? p[0] - '0' : (p[0] - '0') * 10u + (p[1] - '0');
    return head * 100000000u + eightDigitValues(digitBytes(p + n - 8));
}
#else
inline constexpr bool haveEightAtOnce = false;
#endif

/// How many bytes from `p` are decimal digits, at most 16.
inline unsigned length(const unsigned char* p) {
#if defined(__SSE2__)
    return lengthWide(p);
#else
    return lengthPortable(p);
#endif
}

/// The value of the `n` digits at `p`, 1 to 10 of them.
inline std::uint64_t value(const unsigned char* p, unsigned n) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    return valueEightAtOnce(p, n);
#else
    return valuePortable(p, n);
#endif
}

}  // namespace digit_run
