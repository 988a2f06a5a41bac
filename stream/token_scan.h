// Private to the stream module: the token scan that readWord and the integer
// reader share.
#pragma once

#include "stream/byte_classes.h"

#include <string>

namespace token_scan {

/// Appends to `token` the byte `first`, just read, and the bytes after it up to
/// a blank, byte 255 or the end, which is put back. Byte 26 inside a token is data.
inline void scanToken(std::FILE* file, int first, std::string& token) {
    token.push_back(static_cast<char>(first));
    int c = byte_classes::nextByte(file);
    while (!byte_classes::is(c, byte_classes::endsToken)) {
        token.push_back(static_cast<char>(c));
        c = byte_classes::nextByte(file);
    }
    byte_classes::putBack(c, file);
}

}  // namespace token_scan
