// Private to the stream module: the one way a line is taken from a stream's
// buffer, shared by the line reader and the side-by-side read of two lines.
#pragma once

#include "stream/in_stream.h"
#include "stream/scan_kernels.h"

#include <cstddef>

namespace line_scan {

/// Hands the bytes of the rest of the line to `sink` in runs, consumes the
/// byte that ends it (LF, CR, 26, 255; nothing at the end), then one more line
/// end that follows at once.
template <typename Sink>
void scanLine(InStream& in, Sink&& sink) {
    do {
        const unsigned char* stop = scan_kernels::lineEnd(in.next, in.end);
        // Before the first block there is no buffer at all, and no run to hand on.
        if (stop != in.next) sink(in.next, static_cast<std::size_t>(stop - in.next));
        in.next = stop;
        if (stop != in.end) {
            ++in.next;
            break;
        }
    } while (in.refill());
    in.eoln();
}

}  // namespace line_scan
