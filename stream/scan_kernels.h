// The scans that the readers run over a stream's buffer: to the first byte
// that is not a blank, to the first byte that ends a line, to the first byte
// that ends a token after its first, and, over two buffers side by side, to
// the first place where they differ or a line ends; and the count of the line
// feeds in a run of bytes, with where the last one stands. Each has a portable form
// and, where the compiler targets SSE2 (every x86-64), a form that tests 16
// bytes at once; both give the same answer on every buffer, and the tests run
// both.
#pragma once

#include "stream/byte_classes.h"
#include "stream/byte_lanes.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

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
/// How many of the first `n` bytes of `a` and `b` are the same and end no line.
inline std::size_t equalLineRunPortable(Bytes a, Bytes b, std::size_t n) {
    std::size_t i = 0;
    while (i < n && a[i] == b[i] && !byte_classes::is(a[i], byte_classes::endsLine)) ++i;
    return i;
}
/// The line feeds from `p` to `end`: how many, and the byte after the last
/// (null where there is none).
struct LineFeeds {
    std::size_t count = 0;
    Bytes after = nullptr;
};
inline LineFeeds lineFeedsPortable(Bytes p, Bytes end) {
    LineFeeds found;
    while (p < end) {
        const void* lineFeed = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        if (lineFeed == nullptr) break;
        p = static_cast<Bytes>(lineFeed) + 1;
        ++found.count;
        found.after = p;
    }
    return found;
}

#if defined(__SSE2__)
inline constexpr bool haveWideScans = true;

using byte_lanes::Lanes;
using byte_lanes::equal;

inline Lanes blanksOf(Lanes b) { return (equal(b, ' ') | equal(b, '\t')) | (equal(b, '\n') | equal(b, '\r')); }

inline Lanes lineEndsOf(Lanes b) {
    return (equal(b, '\n') | equal(b, '\r')) | (equal(b, 26) | equal(b, static_cast<char>(255)));
}

// Runs `stopsAt` over whole blocks of 16 of the first `n` bytes and leaves the
// rest to `tail`; `stopsAt(i)` has a lane set for each byte from i where the
// scan must stop. Long runs (lines, blank tails) go 64 bytes to a branch, with
// `mayStopAt`, a cheaper test that marks at least the bytes `stopsAt` marks.
template <typename MayStopAt, typename StopsAt, typename Tail>
inline std::size_t wideScan(std::size_t n, MayStopAt mayStopAt, StopsAt stopsAt, Tail tail) {
    std::size_t i = 0;
    while (n - i >= 64) {
        const Lanes any = (mayStopAt(i) | mayStopAt(i + 16)) | (mayStopAt(i + 32) | mayStopAt(i + 48));
        if (byte_lanes::maskOf(any) != 0) break;
        i += 64;
    }
    while (n - i >= 16) {
        const unsigned mask = byte_lanes::maskOf(stopsAt(i));
        if (mask != 0) return i + static_cast<std::size_t>(__builtin_ctz(mask));
        i += 16;
    }
    return i + tail(i);
}

// The one-buffer scans: `matches` marks the bytes to stop at.
template <typename Matches, typename Tail>
inline Bytes wideScan(Bytes p, Bytes end, Matches matches, Tail tail) {
    const auto stopsAt = [p, matches](std::size_t i) { return matches(byte_lanes::load(p + i)); };
    return p + wideScan(static_cast<std::size_t>(end - p), stopsAt, stopsAt, [p, end, tail](std::size_t i) {
               return static_cast<std::size_t>(tail(p + i, end) - (p + i));
           });
}

inline Bytes nonBlankWide(Bytes p, Bytes end) {
    return wideScan(p, end, [](Lanes b) { return ~blanksOf(b); }, nonBlankPortable);
}
inline Bytes lineEndWide(Bytes p, Bytes end) {
    return wideScan(p, end, lineEndsOf, lineEndPortable);
}
inline Bytes tokenEndWide(Bytes p, Bytes end) {
    return wideScan(p, end, [](Lanes b) { return blanksOf(b) | equal(b, static_cast<char>(255)); }, tokenEndPortable);
}

// Bytes 255 and 0 to 26, a superset of the line ends in three operations.
inline Lanes lowOrTopBytesOf(Lanes b) { return byte_lanes::inRange(b, 255, 28); }

// Two long equal lines are compared at about the speed of loading them.
inline std::size_t equalLineRunWide(Bytes a, Bytes b, std::size_t n) {
    return wideScan(
        n,
        [a, b](std::size_t i) {
            const Lanes fromA = byte_lanes::load(a + i);
            return byte_lanes::inverted(fromA == byte_lanes::load(b + i)) | lowOrTopBytesOf(fromA);
        },
        [a, b](std::size_t i) {
            const Lanes fromA = byte_lanes::load(a + i);
            return byte_lanes::inverted(fromA == byte_lanes::load(b + i)) | lineEndsOf(fromA);
        },
        [a, b, n](std::size_t i) { return equalLineRunPortable(a + i, b + i, n - i); });
}

// A line of a few dozen bytes costs a memchr call a line in the portable
// form. Here each lane counts the line feeds it meets, for up to 255 chunks
// before the lanes are summed, and the last line feed is looked for once, from
// the end back.
inline LineFeeds lineFeedsWide(Bytes p, Bytes end) {
    LineFeeds found;
    [[maybe_unused]] const Bytes start = p;
    while (end - p >= 16) {
        byte_lanes::UnsignedLanes counts = {};
        for (int chunk = 0; chunk < 255 && end - p >= 16; ++chunk, p += 16) {
            counts -= reinterpret_cast<byte_lanes::UnsignedLanes>(equal(byte_lanes::load(p), '\n'));
        }
        const byte_lanes::Words sums = reinterpret_cast<byte_lanes::Words>(
            __builtin_ia32_psadbw128(reinterpret_cast<Lanes>(counts), Lanes{}));
        found.count += static_cast<std::size_t>(sums[0] + sums[1]);
    }
    found.count += lineFeedsPortable(p, end).count;
    if (found.count != 0) {
        Bytes q = end;
        while (q[-1] != '\n') --q;
        assert(q > start);
        found.after = q;
    }
    return found;
}

inline Bytes nonBlank(Bytes p, Bytes end) { return nonBlankWide(p, end); }
inline Bytes lineEnd(Bytes p, Bytes end) { return lineEndWide(p, end); }
inline Bytes tokenEnd(Bytes p, Bytes end) { return tokenEndWide(p, end); }
inline std::size_t equalLineRun(Bytes a, Bytes b, std::size_t n) { return equalLineRunWide(a, b, n); }
inline LineFeeds lineFeeds(Bytes p, Bytes end) { return lineFeedsWide(p, end); }
#else
inline constexpr bool haveWideScans = false;

inline Bytes nonBlank(Bytes p, Bytes end) { return nonBlankPortable(p, end); }
inline Bytes lineEnd(Bytes p, Bytes end) { return lineEndPortable(p, end); }
inline Bytes tokenEnd(Bytes p, Bytes end) { return tokenEndPortable(p, end); }
inline std::size_t equalLineRun(Bytes a, Bytes b, std::size_t n) { return equalLineRunPortable(a, b, n); }
inline LineFeeds lineFeeds(Bytes p, Bytes end) { return lineFeedsPortable(p, end); }
#endif

}  // namespace scan_kernels
