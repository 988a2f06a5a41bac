#include "stream/in_stream.h"

#include "stream/scan_kernels.h"

#include <cstdio>
#include <cstring>

namespace {

// Big enough that the read calls cost nothing next to the scans, small enough
// that a block stays in the cache while the readers go over it.
constexpr std::size_t defaultBlockSize = 64 * 1024;
std::size_t blockSizeForNewStreams = defaultBlockSize;
// Zero bytes after the block: scans for digits or blanks stop there without a
// test of the block's end, and a 16-byte load from any byte of the block, or
// from the one after a sign at its end, stays inside the buffer.
constexpr std::size_t padding = 32;

}  // namespace

void setStreamBlockSize(std::size_t bytes) { blockSizeForNewStreams = bytes == 0 ? defaultBlockSize : bytes; }

std::size_t streamBlockSize() { return blockSizeForNewStreams; }

void InStream::startReading() {
    exhausted = false;
    anyByteRead = false;
    blockOffset = 0;
    countedTo = 0;
    linesCounted = 0;
    lastLineStart = 0;
    copy = nullptr;
    copiedTo = nullptr;
    if (blockSize != blockSizeForNewStreams) {
        // A buffer of an earlier binding is of the wrong size for this one.
        delete[] buffer;
        buffer = nullptr;
        blockSize = blockSizeForNewStreams;
    }
    // An empty block at offset 0, from which the first refill reads the file.
    next = end = buffer == nullptr ? nullptr : buffer + keptBytes;
}

void InStream::countUpTo(std::int64_t upTo) {
    const unsigned char* p = buffer + keptBytes + (countedTo - blockOffset);
    const unsigned char* const stop = buffer + keptBytes + (upTo - blockOffset);
    countedTo = upTo;
    const scan_kernels::LineFeeds feeds = scan_kernels::lineFeeds(p, stop);
    linesCounted += static_cast<std::int64_t>(feeds.count);
    if (feeds.after != nullptr) lastLineStart = offsetOf(feeds.after);
}

void InStream::copyBlocksTo(std::FILE* to) {
    copy = to;
    copiedTo = next;
}

bool InStream::refill() {
    // Every byte of the block must be consumed: the refill keeps only two.
    assert(next == end);
    if (copy != nullptr && copiedTo != nullptr && copiedTo != end) {
        std::fwrite(copiedTo, 1, static_cast<std::size_t>(end - copiedTo), copy);
        copiedTo = end;
    }
    if (exhausted || file == nullptr) return false;
    if (buffer == nullptr) {
        // Taken at the first read, so that a stream never read costs nothing.
        buffer = new unsigned char[keptBytes + blockSize + padding];
        // The C stream's own buffer would only copy every byte once more.
        std::setvbuf(file, nullptr, _IONBF, 0);
    } else {
        if (countingPlaces && offsetOf(next) - static_cast<std::int64_t>(keptBytes) > countedTo) {
            countUpTo(offsetOf(next) - static_cast<std::int64_t>(keptBytes));
        }
        const std::size_t held = static_cast<std::size_t>(next - buffer);
        const std::size_t kept = held < keptBytes ? held : keptBytes;
        blockOffset = offsetOf(end);
        std::memmove(buffer + keptBytes - kept, next - kept, kept);
    }
    const std::size_t got = std::fread(buffer + keptBytes, 1, blockSize, file);
    next = buffer + keptBytes;
    end = next + got;
    copiedTo = next;
    std::memset(buffer + keptBytes + got, 0, padding);
    // A short block is the end of the file or a read error; either way no
    // later read is tried, as a byte reader would meet the end from then on.
    if (got < blockSize) exhausted = true;
    if (got != 0) anyByteRead = true;
    return got != 0;
}

int InStream::readByteAfterRefill() { return refill() ? *next++ : EOF; }
