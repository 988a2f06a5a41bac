/*
 * Builds one token from runs of the buffer, so a token that spans several refills comes out whole.
 */
#include "stream/byte_classes.h"
#include "stream/in_stream.h"
#include "stream/scan_kernels.h"

std::string InStream::readWord() {
    if (file == nullptr) refuse("Unexpected end of file - token expected");
    skipBlanks();
    const int first = readByte();
    if (byte_classes::isEnd(first)) refuse("Unexpected end of file - token expected");
    std::string token(1, static_cast<char>(first));
    // The byte that ends the token stays unconsumed: blanks, 255 or the end.
    do {
        const unsigned char* stop = scan_kernels::tokenEnd(next, end);
        token.append(reinterpret_cast<const char*>(next), static_cast<std::size_t>(stop - next));
        next = stop;
        // Stopping short of end means a terminator was found; stopping at end only means the
        // buffer ran out.
        if (stop != end) break;
    } while (refill());
    return token;
}
