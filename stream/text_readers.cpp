#include "verdict/result_codes.h"
#include "stream/byte_classes.h"
#include "stream/in_stream.h"

using namespace byte_classes;

std::string InStream::readString() {
    if (file == nullptr) quit(resultPresentationError, "Expected line");
    std::string line;
    for (;;) {
        int c = nextByte(file);
        if (c == lineFeed || c == carriageReturn || isEnd(c)) break;
        line.push_back(static_cast<char>(c));
    }
    // Takes one more line end at once, so that "ab LF LF cd" yields ab and then cd.
    eoln();
    return line;
}

std::string InStream::readWord() {
    if (file == nullptr) quit(resultPresentationError, "Unexpected end of file - token expected");
    skipBlanks();
    int c = nextByte(file);
    if (isEnd(c)) quit(resultPresentationError, "Unexpected end of file - token expected");
    std::string token(1, static_cast<char>(c));
    // Byte 26 ends a token only as its first byte; inside one it is data.
    for (c = nextByte(file); !isBlank(c) && c != endOfFileByte && c != EOF; c = nextByte(file)) {
        token.push_back(static_cast<char>(c));
    }
    putBack(c, file);
    return token;
}
