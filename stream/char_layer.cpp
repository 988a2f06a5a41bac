#include "stream/byte_classes.h"
#include "stream/in_stream.h"

using namespace byte_classes;

bool InStream::eof() {
    if (file == nullptr) return true;
    if (std::feof(file)) return true;
    int c = nextByte(file);
    if (isEnd(c)) return true;
    putBack(c, file);
    return false;
}

bool InStream::eoln() {
    if (file == nullptr) return true;
    int c = nextByte(file);
    if (c == lineFeed || isEnd(c)) return true;
    if (c == carriageReturn) {
        int next = nextByte(file);
        if (next == lineFeed) return true;
        // Put back last-read first so both are read again in file order.
        putBack(next, file);
        putBack(c, file);
        return false;
    }
    putBack(c, file);
    return false;
}

void InStream::skipBlanks() {
    std::FILE* const in = file;  // a local copy: the stream's stores cannot be taken to change it
    int c;
    do {
        c = nextByte(in);
    } while (isBlank(c));
    putBack(c, in);
}

bool InStream::seekEof() {
    if (file == nullptr) return true;
    skipBlanks();
    return eof();
}
