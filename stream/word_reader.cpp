/*
 * Reads one token of any length whole into a string; the end is refused beforehand, since the scan
 * takes its first byte unchecked.
 */
#include "stream/byte_classes.h"
#include "stream/in_stream.h"
#include "stream/token_scan.h"

std::string InStream::readWord() {
    if (file == nullptr) refuse("Unexpected end of file - token expected");
    skipBlanks();
    if (eof()) refuse("Unexpected end of file - token expected");
    std::string token;
    token_scan::scanToken(*this, [&](const unsigned char* bytes, std::size_t count) {
        token.append(reinterpret_cast<const char*>(bytes), count);
    });
    return token;
}
