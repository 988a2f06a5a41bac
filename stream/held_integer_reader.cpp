#include "stream/in_stream.h"

#include "stream/integer_reading.h"
#include "stream/scan_kernels.h"

#include <string>

namespace {

// The token that starts at the stream's next byte, as readWord takes it, but
// no more than `limit` bytes of it: false when a byte of the token lies past
// them, which is left unread.
bool readHeldToken(InStream& in, std::string& token, std::size_t limit) {
    for (;;) {
        const unsigned char* stop = scan_kernels::tokenEnd(in.next, in.end);
        const std::size_t run = static_cast<std::size_t>(stop - in.next);
        const std::size_t room = limit - token.size();
        if (run > room) {
            token.append(reinterpret_cast<const char*>(in.next), room);
            in.next += room;
            return false;
        }
        token.append(reinterpret_cast<const char*>(in.next), run);
        in.next = stop;
        if (stop != in.end || !in.refill()) return true;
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
