#include "stream/in_stream.h"

#include <cstdio>
#include <cstring>

namespace {

// Big enough that the read calls cost nothing next to the scans, small enough
// that a block stays in the cache while the readers go over it.
constexpr std::size_t defaultBlockSize = 64 * 1024;
std::size_t blockSizeForNewStreams = defaultBlockSize;
constexpr std::size_t keptBytes = 2;
// Zero bytes after the block: scans for digits or blanks stop there without a
// test of the block's end, and a 16-byte load from any byte of the block, or
// from the one after a sign at its end, stays inside the buffer.
constexpr std::size_t padding = 32;

}  // namespace

void setStreamBlockSize(std::size_t bytes) { blockSizeForNewStreams = bytes == 0 ? defaultBlockSize : bytes; }

std::size_t streamBlockSize() { return blockSizeForNewStreams; }

void InStream::startReading() {
    next = end = buffer;
    exhausted = false;
    anyByteRead = false;
    if (blockSize != blockSizeForNewStreams) {
        // A buffer of an earlier binding is of the wrong size for this one.
        delete[] buffer;
        buffer = nullptr;
        next = end = nullptr;
        blockSize = blockSizeForNewStreams;
    }
}

bool InStream::refill() {
    if (exhausted || file == nullptr) return false;
    if (buffer == nullptr) {
        // Taken at the first read, so that a stream never read costs nothing.
        buffer = new unsigned char[keptBytes + blockSize + padding];
        // The C stream's own buffer would only copy every byte once more.
        std::setvbuf(file, nullptr, _IONBF, 0);
    } else {
        const std::size_t held = static_cast<std::size_t>(next - buffer);
        const std::size_t kept = held < keptBytes ? held : keptBytes;
        std::memmove(buffer + keptBytes - kept, next - kept, kept);
    }
    const std::size_t got = std::fread(buffer + keptBytes, 1, blockSize, file);
    next = buffer + keptBytes;
    end = next + got;
    std::memset(buffer + keptBytes + got, 0, padding);
    // A short block is the end of the file or a read error; either way no
    // later read is tried, as a byte reader would meet the end from then on.
    if (got < blockSize) exhausted = true;
    if (got != 0) anyByteRead = true;
    return got != 0;
}

int InStream::readByteAfterRefill() { return refill() ? *next++ : EOF; }
