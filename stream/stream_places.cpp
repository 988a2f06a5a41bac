// Where a byte stands, as line and byte, for the readers that tell it: only
// the answer validators count places, so checker-dmoj's single file, which
// DMOJ compiles for every submission, holds none of this.
#include "stream/in_stream.h"

#include <string>

std::string StreamPlace::text() const { return "line " + std::to_string(line) + ", byte " + std::to_string(byte); }

void InStream::countPlaces() {
    // Places are counted from the file's start, so nothing may have gone by.
    assert(countingPlaces || !anyByteRead);
    countingPlaces = true;
}

StreamPlace InStream::placeOf(std::int64_t at) {
    assert(countingPlaces && at <= offset());
    if (next == nullptr) return {};
    // The bytes that a put-back may read again are counted afresh each time.
    const std::int64_t settled = offset() - static_cast<std::int64_t>(keptBytes);
    const std::int64_t upTo = at < settled ? at : settled;
    if (upTo > countedTo) countUpTo(upTo);
    // No line feed lies between a place before the bytes counted and them.
    std::int64_t lines = linesCounted, lineStart = lastLineStart;
    for (std::int64_t o = countedTo; o < at; ++o) {
        if (buffer[keptBytes + (o - blockOffset)] == '\n') {
            ++lines;
            lineStart = o + 1;
        }
    }
    assert(lineStart <= at);
    return {lines + 1, at - lineStart + 1};
}
