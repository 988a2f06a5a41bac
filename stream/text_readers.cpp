#include "verdict/result_codes.h"
#include "stream/byte_classes.h"
#include "stream/in_stream.h"
#include "stream/token_scan.h"

using namespace byte_classes;

std::string InStream::readString() {
    if (file == nullptr) quit(resultPresentationError, "Expected line");
    // Bytes join the line a few KiB at a time, so that the loop over them does
    // no string growth check.
    std::string line;
    char pending[4096];
    std::size_t count = 0;
    std::FILE* const in = file;
    int c;
    while (!is(c = nextByte(in), endsLine)) {
        pending[count++] = static_cast<char>(c);
        if (count == sizeof pending) {
            line.append(pending, count);
            count = 0;
        }
    }
    line.append(pending, count);
    // Takes one more line end at once, so that "ab LF LF cd" yields ab and then cd.
    eoln();
    return line;
}

std::string InStream::readWord() {
    if (file == nullptr) quit(resultPresentationError, "Unexpected end of file - token expected");
    skipBlanks();
    int c = nextByte(file);
    if (isEnd(c)) quit(resultPresentationError, "Unexpected end of file - token expected");
    std::string token;
    token_scan::scanToken(file, c, token);
    return token;
}
