// Private to the stream module: the scan that readWord and the integer reader
// share for the rest of a token.
#pragma once

#include "stream/in_stream.h"
#include "stream/scan_kernels.h"

#include <string>

/// Appends to `token` the bytes from the stream's position up to a blank, byte
/// 255 or the end, which is left unconsumed. Byte 26 inside a token is data.
inline void appendTokenRest(InStream& in, std::string& token) {
    do {
        const unsigned char* stop = scan_kernels::tokenEnd(in.next, in.end);
        token.append(reinterpret_cast<const char*>(in.next), static_cast<std::size_t>(stop - in.next));
        in.next = stop;
        if (stop != in.end) return;
    } while (in.refill());
}
