#include "stream/in_stream.h"

#include "stream/byte_classes.h"
#include "stream/scan_kernels.h"

namespace {

constexpr int lineFeed = byte_classes::lineFeed;
constexpr int carriageReturn = byte_classes::carriageReturn;

}  // namespace

bool InStream::eof() {
    if (file == nullptr) return true;
    const int c = readByte();
    if (byte_classes::isEnd(c)) return true;
    // EOF has already returned above, so next did advance and can step back.
    unreadByte();
    return false;
}

bool InStream::eoln() {
    if (file == nullptr) return true;
    const int c = readByte();
    if (c == lineFeed || byte_classes::isEnd(c)) return true;
    if (c == carriageReturn) {
        const int after = readByte();
        if (after == lineFeed) return true;
        // Both are read again, in file order; the end is never put back.
        if (after != EOF) unreadByte();
        unreadByte();
        return false;
    }
    unreadByte();
    return false;
}

void InStream::skipBlanks() {
    // The layout of nearly every file, no blank or one blank before a token,
    // at no scan: a scan's set-up costs more than the byte it would pass.
    if (next != end && !byte_classes::isBlank(next[0])) return;
    if (end - next > 1 && !byte_classes::isBlank(next[1])) {
        ++next;
        return;
    }
    do {
        next = scan_kernels::nonBlank(next, end);
        if (next != end) return;
    } while (refill());
}

bool InStream::seekEof() {
    if (file == nullptr) return true;
    skipBlanks();
    return eof();
}
