#include "stream/in_stream.h"

#include "stream/buffer_access.h"
#include "stream/canonical_int32.h"
#include "stream/integer_reading.h"
#include "stream/scan_kernels.h"

#include <cassert>
#include <string>

// The validators' own readers of integers, apart from the checker's, so that a
// single file without them (DMOJ's, compiled for every submission) is spared
// their compile.

namespace {

// The token that starts at the stream's next byte, as readWord takes it, but
// no more than `limit` bytes of it: false when a byte of the token lies past
// them, which is left unread.
bool readHeldToken(InStream& in, std::string& token, std::size_t limit) {
    using Access = stream_detail::BufferAccess;
    const unsigned char*& next = Access::next(in);
    for (;;) {
        const unsigned char* stop = scan_kernels::tokenEnd(next, Access::end(in));
        const std::size_t run = static_cast<std::size_t>(stop - next);
        const std::size_t room = limit - token.size();
        if (run > room) {
            token.append(reinterpret_cast<const char*>(next), room);
            next += room;
            return false;
        }
        token.append(reinterpret_cast<const char*>(next), run);
        next = stop;
        if (stop != Access::end(in) || !Access::refill(in)) return true;
    }
}

std::int32_t readIntegerHeldInFull(InStream& in) {
    if (in.seekEof()) in.refuse("Unexpected end of file - int32 expected");
    // seekEof leaves a byte that starts a token, as readWord takes it.
    std::string token(1, static_cast<char>(in.readByte()));
    if (!readHeldToken(in, token, heldTokenBytes)) {
        // Longer than any integer: the message shows, as the others do, the
        // text up to its first zero byte.
        in.refuse((std::string("Expected integer, but \"") + token.c_str() + "...\" found").c_str());
    }
    const char* text = token.c_str();
    return integer_reading::narrowToInt32(in, integer_reading::stringToLongLong(in, text, token.size()), text);
}

}  // namespace

std::int32_t InStream::readIntegerHeld() {
    return integer_reading::readIntegerWith<readIntegerHeldInFull>(*this);
}

bool InStream::readCanonicalLine(int count, std::int64_t* values) {
    // The zero bytes after the block stop every scan there, short of a line feed.
    if (next == nullptr) return false;
    const unsigned char* p = next;
    for (int k = 0; k < count; ++k) {
        std::int32_t value;
        const unsigned char* const q = canonical_int32::read(p, value);
        if (q == nullptr || *q != (k + 1 < count ? ' ' : '\n')) return false;
        values[k] = value;
        p = q + 1;
    }
    assert(p <= end);
    next = p;
    return true;
}
