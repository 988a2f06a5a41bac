// The three scans that the readers run over a stream's buffer: to the first
// byte that is not a blank, to the first byte that ends a line, and to the
// first byte that ends a token after its first. Each has a portable form and,
// where the compiler targets SSE2 (every x86-64), a form that tests 16 bytes at
// once; both give the same answer on every buffer, and the tests run both.
#pragma once

#include "stream/byte_classes.h"

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace scan_kernels {

using Bytes = const unsigned char*;

// Portable forms: one table lookup per byte.
inline Bytes nonBlankPortable(Bytes p, Bytes end) {
    while (p < end && byte_classes::isBlank(*p)) ++p;
    return p;
}
inline Bytes lineEndPortable(Bytes p, Bytes end) {
    while (p < end && !byte_classes::is(*p, byte_classes::endsLine)) ++p;
    return p;
}
inline Bytes tokenEndPortable(Bytes p, Bytes end) {
    while (p < end && !byte_classes::is(*p, byte_classes::endsToken)) ++p;
    return p;
}

#if defined(__SSE2__)
inline constexpr bool haveWideScans = true;

inline __m128i bytesEqual(__m128i block, char value) { return _mm_cmpeq_epi8(block, _mm_set1_epi8(value)); }

inline __m128i blanksOf(__m128i b) {
    return _mm_or_si128(_mm_or_si128(bytesEqual(b, ' '), bytesEqual(b, '\t')),
                        _mm_or_si128(bytesEqual(b, '\n'), bytesEqual(b, '\r')));
}

// Runs `matches` over whole blocks of 16 and finishes the tail portably; the
// mask has a bit set for each byte where the scan must stop. Long runs (lines,
// blank tails) go 64 bytes to a branch.
template <typename Matches, typename Tail>
inline Bytes wideScan(Bytes p, Bytes end, Matches matches, Tail tail) {
    while (end - p >= 64) {
        const auto* blocks = reinterpret_cast<const __m128i*>(p);
        const __m128i any = _mm_or_si128(_mm_or_si128(matches(_mm_loadu_si128(blocks)), matches(_mm_loadu_si128(blocks + 1))),
                                         _mm_or_si128(matches(_mm_loadu_si128(blocks + 2)), matches(_mm_loadu_si128(blocks + 3))));
        if (_mm_movemask_epi8(any) != 0) break;
        p += 64;
    }
    while (end - p >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(matches(block)));
        if (mask != 0) return p + __builtin_ctz(mask);
        p += 16;
    }
    return tail(p, end);
}

inline Bytes nonBlankWide(Bytes p, Bytes end) {
    return wideScan(
        p, end,
        [](__m128i b) { return _mm_xor_si128(blanksOf(b), _mm_set1_epi8(-1)); },
        nonBlankPortable);
}
inline Bytes lineEndWide(Bytes p, Bytes end) {
    return wideScan(
        p, end,
        [](__m128i b) {
            return _mm_or_si128(_mm_or_si128(bytesEqual(b, '\n'), bytesEqual(b, '\r')),
                                _mm_or_si128(bytesEqual(b, 26), bytesEqual(b, static_cast<char>(255))));
        },
        lineEndPortable);
}
inline Bytes tokenEndWide(Bytes p, Bytes end) {
    return wideScan(
        p, end,
        [](__m128i b) { return _mm_or_si128(blanksOf(b), bytesEqual(b, static_cast<char>(255))); },
        tokenEndPortable);
}

inline Bytes nonBlank(Bytes p, Bytes end) { return nonBlankWide(p, end); }
inline Bytes lineEnd(Bytes p, Bytes end) { return lineEndWide(p, end); }
inline Bytes tokenEnd(Bytes p, Bytes end) { return tokenEndWide(p, end); }
#else
inline constexpr bool haveWideScans = false;

inline Bytes nonBlank(Bytes p, Bytes end) { return nonBlankPortable(p, end); }
inline Bytes lineEnd(Bytes p, Bytes end) { return lineEndPortable(p, end); }
inline Bytes tokenEnd(Bytes p, Bytes end) { return tokenEndPortable(p, end); }
#endif

}  // namespace scan_kernels
