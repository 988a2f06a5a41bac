// A checker of this task as a jury writes it by hand with the C library:
// lines with getline, numbers with fscanf, the rest checked for blanks. It
// prints the same figure, console line and exit status as the checker on the
// benchmark's data; a peer to measure against, not a judge.
//   peer_fscanf <input-file> <output-file> <answer-file>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

std::FILE* openOrFail(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        std::printf("FAIL cannot open %s\n", path);
        std::exit(6);
    }
    return file;
}

std::size_t firstLine(std::FILE* file, char** line) {
    std::size_t capacity = 0;
    ssize_t length = getline(line, &capacity, file);
    if (length <= 0) return 0;
    std::size_t n = static_cast<std::size_t>(length);
    while (n > 0 && ((*line)[n - 1] == '\n' || (*line)[n - 1] == '\r')) --n;
    return n;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) return 6;
    std::FILE* out = openOrFail(argv[2]);
    std::FILE* ans = openOrFail(argv[3]);
    char* expected = nullptr;
    char* found = nullptr;
    const std::size_t expectedLength = firstLine(ans, &expected);
    const std::size_t foundLength = firstLine(out, &found);
    if (expectedLength != foundLength || std::memcmp(expected, found, expectedLength) != 0) {
        std::printf("wrong answer first lines differ\n");
        return 5;
    }
    double x, y;
    if (std::fscanf(out, "%lf %lf", &x, &y) != 2) {
        std::printf("wrong output format point expected\n");
        return 4;
    }
    int m;
    if (std::fscanf(ans, "%d", &m) != 1 || m < 0) return 6;
    std::vector<int> a(4 * static_cast<std::size_t>(m));
    for (int& v : a) {
        if (std::fscanf(ans, "%d", &v) != 1) return 6;
    }
    double farthest = -1e9;
    for (int i = 0; i < m; ++i) {
        const long long x1 = a[4 * i], y1 = a[4 * i + 1], x2 = a[4 * i + 2], y2 = a[4 * i + 3];
        const double dx = static_cast<double>(x2 - x1), dy = static_cast<double>(y2 - y1);
        const double v = (dy * (x - static_cast<double>(x1)) - dx * (y - static_cast<double>(y1))) /
                         std::sqrt(dx * dx + dy * dy);
        if (v > farthest) farthest = v;
    }
    std::fprintf(stderr, "%0.10lf\n", farthest);
    char extra;
    if (std::fscanf(out, " %c", &extra) == 1) {
        std::printf("wrong output format Extra information in the output file\n");
        return 4;
    }
    if (farthest < 1e-5) {
        std::printf("ok \n");
        return 0;
    }
    std::printf("wrong answer Given point is too far from nearest answer-point\n");
    return 5;
}
