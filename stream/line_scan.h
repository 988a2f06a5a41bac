// The one way a line is taken from a stream's buffer: what ends a line, read
// in place, for the line reader, the side-by-side read of two lines and the
// validator's reading of a first line.
#pragma once

#include "stream/in_stream.h"
#include "stream/scan_kernels.h"

#include <cstddef>

template <typename Sink>
void InStream::scanToLineEnd(Sink&& sink) {
    do {
        const unsigned char* stop = scan_kernels::lineEnd(next, end);
        // Before the first block there is no buffer at all, and no run to hand on.
        if (stop != next) {
            const std::size_t run = static_cast<std::size_t>(stop - next);
            const std::size_t taken = sink(next, run);
            assert(taken <= run);
            next += taken;
            if (taken != run) return;
        }
        if (stop != end) return;
    } while (refill());
}

namespace line_scan {

/// Hands the bytes of the rest of the line to `sink` in runs, consumes the
/// byte that ends it (LF, CR, 26, 255; nothing at the end), then one more line
/// end that follows at once.
template <typename Sink>
void scanLine(InStream& in, Sink&& sink) {
    in.scanToLineEnd([&](const unsigned char* bytes, std::size_t count) {
        sink(bytes, count);
        return count;
    });
    in.readByte();
    in.eoln();
}

}  // namespace line_scan
