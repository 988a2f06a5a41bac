// The yardstick for the checker's speed: the fastest whole-file judge of this
// task we could write. It maps both files, scans with SSE2, parses integers by
// hand and prints the same figure, console line and exit status as the checker
// on the benchmark's data. It checks form only as far as that data needs.
//   baseline <input-file> <output-file> <answer-file>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <emmintrin.h>
#include <fcntl.h>
#include <memory>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A cursor over one whole file in memory, the half-open range from `at` to `end`. The readers
// advance `at` and leave `end` alone, so each call goes on where the one before stopped and their
// order must follow the file's layout. The mapping is kept until the process exits, so the line
// starts handed out by firstLine stay valid after the cursor has moved on.
struct Mapped {
    const unsigned char* at;
    const unsigned char* end;
};

Mapped mapFile(const char* path) {
    int fd = open(path, O_RDONLY);
    if (fd < 0) {
        std::printf("FAIL cannot open %s\n", path);
        std::exit(6);
    }
    struct stat info;
    fstat(fd, &info);
    const std::size_t size = static_cast<std::size_t>(info.st_size);
    // mmap refuses a length of zero, so an empty file becomes an empty range, at whose end every
    // scan stops at once.
    if (size == 0) return {nullptr, nullptr};
    void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    // The mapping outlives its descriptor.
    close(fd);
    const auto* bytes = static_cast<const unsigned char*>(data);
    return {bytes, bytes + size};
}

// The first byte at or after p that is one of the four given, or end.
template <int A, int B, int C, int D>
const unsigned char* findAny(const unsigned char* p, const unsigned char* end) {
    // 255 becomes the char -1, which has the same bits, so the bytewise comparison still finds it.
    const __m128i a = _mm_set1_epi8(static_cast<char>(A)), b = _mm_set1_epi8(static_cast<char>(B));
    const __m128i c = _mm_set1_epi8(static_cast<char>(C)), d = _mm_set1_epi8(static_cast<char>(D));
    // A block is loaded only while 16 whole bytes are left, so no load passes the end; the loop
    // below takes the rest.
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, a), _mm_cmpeq_epi8(v, b)),
                                         _mm_or_si128(_mm_cmpeq_epi8(v, c), _mm_cmpeq_epi8(v, d)));
        // Bit i of the mask stands for byte i, so the lowest set bit is the first hit: matches at
        // bytes 3 and 9 give 0x208, and 3 is added to p.
        if (int mask = _mm_movemask_epi8(hit)) return p + __builtin_ctz(static_cast<unsigned>(mask));
    }
    while (p < end && *p != A && *p != B && *p != C && *p != D) ++p;
    return p;
}

// The first byte at or after p that is not a blank, or end.
const unsigned char* skipBlanks(const unsigned char* p, const unsigned char* end) {
    const __m128i space = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t');
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i blank = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, space), _mm_cmpeq_epi8(v, tab)),
                                           _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(blank));
        // Inverted, the lowest set bit is the first byte that is not blank: five blanks and then a
        // digit give 0x1f, whose complement has bit 5 lowest.
        if (mask != 0xffff) return p + __builtin_ctz(~mask);
    }
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    return p;
}

bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The first line, and the cursor moved past it as the checker's line reader moves.
std::pair<const unsigned char*, std::size_t> firstLine(Mapped& file) {
    const unsigned char* start = file.at;
    const unsigned char* stop = findAny<10, 13, 26, 255>(start, file.end);
    const std::size_t length = static_cast<std::size_t>(stop - start);
    // Past the stopping byte, one more line feed, 26, 255 or CR LF pair is taken too. In
    // "Point\r\n0.5" the stop is the carriage return, the line feed goes next, and the cursor
    // stands on the 0.
    file.at = stop == file.end ? stop : stop + 1;
    if (file.at < file.end) {
        if (*file.at == 10 || *file.at == 26 || *file.at == 255) ++file.at;
        else if (*file.at == 13 && file.at + 1 < file.end && file.at[1] == 10) file.at += 2;
    }
    return {start, length};
}

double readReal(Mapped& file) {
    file.at = skipBlanks(file.at, file.end);
    // strtod needs a terminating zero, which the mapping does not promise, so the token is copied,
    // at most 255 bytes of it.
    char token[256];
    std::size_t length = 0;
    while (file.at < file.end && !isBlank(*file.at) && length + 1 < sizeof token) token[length++] = static_cast<char>(*file.at++);
    token[length] = '\0';
    return std::strtod(token, nullptr);
}

std::int32_t readInteger(Mapped& file) {
    const unsigned char* p = file.at;
    while (p < file.end && isBlank(*p)) ++p;
    bool negative = p < file.end && *p == '-';
    p += negative;
    // 64 bits hold the magnitude 2147483648, which fits 32 bits only once negated.
    std::int64_t value = 0;
    while (p < file.end && static_cast<unsigned>(*p - '0') < 10) value = value * 10 + (*p++ - '0');
    file.at = p;
    return static_cast<std::int32_t>(negative ? -value : value);
}

[[noreturn]] void verdict(int status, const char* line) {
    std::fputs(line, stdout);
    std::exit(status);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) verdict(6, "FAIL usage: baseline <input-file> <output-file> <answer-file>\n");
    Mapped output = mapFile(argv[2]);
    Mapped answer = mapFile(argv[3]);
    const auto expected = firstLine(answer);
    const auto found = firstLine(output);
    if (expected.second != found.second || std::memcmp(expected.first, found.first, found.second) != 0) {
        verdict(5, "wrong answer expected and found first lines differ\n");
    }
    // The line has no terminating zero, so its length is compared as well.
    const bool impossible = expected.second == 10 && std::memcmp(expected.first, "Impossible", 10) == 0;
    if (!impossible) {
        const double x = readReal(output), y = readReal(output);
        const std::int32_t m = readInteger(answer);
        const std::size_t count = 4 * static_cast<std::size_t>(m);
        std::unique_ptr<std::int32_t[]> a(new std::int32_t[count]);  // not zeroed: every slot is read
        for (std::size_t i = 0; i < count; ++i) a[i] = readInteger(answer);
        // With no segments this start value stays, and the point passes.
        double farthest = -1e9;
        for (std::size_t i = 0; i < count; i += 4) {
            // Widened before subtracting: two 32-bit coordinates can differ by 4294967295.
            const std::int64_t x1 = a[i], y1 = a[i + 1], x2 = a[i + 2], y2 = a[i + 3];
            const double dx = static_cast<double>(x2 - x1), dy = static_cast<double>(y2 - y1);
            // Positive to the right of the segment's direction, negative to the left: from (0, 0)
            // to (10, 0), the point (0.5, 0.25) gives -0.25.
            const double v = (dy * (x - static_cast<double>(x1)) - dx * (y - static_cast<double>(y1))) /
                             std::sqrt(dx * dx + dy * dy);
            if (v > farthest) farthest = v;
        }
        std::fprintf(stderr, "%0.10lf\n", farthest);
        if (!(farthest < 1e-5)) verdict(5, "wrong answer Given point is too far from nearest answer-point\n");
    }
    const unsigned char* rest = skipBlanks(output.at, output.end);
    if (rest != output.end && *rest != 26 && *rest != 255) {
        verdict(4, "wrong output format Extra information in the output file\n");
    }
    verdict(0, impossible ? "ok Impossible\n" : "ok \n");
}
