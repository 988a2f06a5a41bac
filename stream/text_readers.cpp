#include "stream/in_stream.h"

#include "stream/byte_classes.h"
#include "stream/scan_kernels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>

namespace {

// Hands the bytes of the rest of the line to `sink` in runs, consumes the byte
// that ends it (LF, CR, 26, 255; nothing at the end), then one more line end
// that follows at once.
template <typename Sink>
void scanLine(InStream& in, Sink&& sink) {
    do {
        const unsigned char* stop = scan_kernels::lineEnd(in.next, in.end);
        // Before the first block there is no buffer at all, and no run to hand on.
        if (stop != in.next) sink(in.next, static_cast<std::size_t>(stop - in.next));
        in.next = stop;
        if (stop != in.end) {
            ++in.next;
            break;
        }
    } while (in.refill());
    in.eoln();
}

// A line can be no longer than the file, so once a line is long, room for the
// whole file is asked for at once: it costs address space, not memory, and the
// line then never moves as it grows. Where that much cannot be had, the
// string grows as strings do.
constexpr std::size_t longLine = 1 << 20;

void makeRoomForLongLine(InStream& in, std::string& line) {
    struct stat info;
    const int fd = fileno(in.file);
    if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return;
    const std::size_t fileSize = static_cast<std::size_t>(info.st_size);
    if (fileSize <= line.capacity()) return;
    try {
        line.reserve(fileSize);
    } catch (const std::bad_alloc&) {
        return;
    }
    // Huge pages spare the kernel most of the faults of filling hundreds of MB.
    const std::uintptr_t page = 4096;
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(line.data()) + page - 1) & ~(page - 1);
    const std::uintptr_t stop = (reinterpret_cast<std::uintptr_t>(line.data()) + line.capacity()) & ~(page - 1);
    if (stop > start) madvise(reinterpret_cast<void*>(start), stop - start, MADV_HUGEPAGE);
}

}  // namespace

std::string InStream::readString() {
    if (file == nullptr) refuse("Expected line");
    std::string line;
    bool roomMade = false;
    scanLine(*this, [&](const unsigned char* bytes, std::size_t count) {
        if (!roomMade && line.size() + count > longLine) {
            roomMade = true;
            makeRoomForLongLine(*this, line);
        }
        line.append(reinterpret_cast<const char*>(bytes), count);
    });
    return line;
}

std::string InStream::readStringAgainst(const std::string& expected, std::size_t keep, bool& matches) {
    if (file == nullptr) refuse("Expected line");
    std::string kept;
    std::size_t length = 0;
    matches = true;
    scanLine(*this, [&](const unsigned char* bytes, std::size_t count) {
        matches = matches && length + count <= expected.size() &&
                  std::memcmp(expected.data() + length, bytes, count) == 0;
        if (kept.size() < keep) kept.append(reinterpret_cast<const char*>(bytes), std::min(count, keep - kept.size()));
        length += count;
    });
    matches = matches && length == expected.size();
    return kept;
}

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
        if (stop != end) break;
    } while (refill());
    return token;
}
