// Private to the stream module: its readers scan a stream's buffer in place,
// which nothing above the module sees.
#pragma once

#include "stream/in_stream.h"

namespace stream_detail {

struct BufferAccess {
    static const unsigned char*& next(InStream& in) { return in.next; }
    static const unsigned char* end(const InStream& in) { return in.end; }
    static bool refill(InStream& in) { return in.refill(); }
};

}  // namespace stream_detail
