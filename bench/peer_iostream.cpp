// A checker of this task as a jury writes it by hand with C++ streams, their
// synchronisation with C's turned off: lines with getline, numbers with >>,
// the rest checked for blanks. It prints the same figure, console line and
// exit status as the checker on the benchmark's data; a peer, not a judge.
//   peer_iostream <input-file> <output-file> <answer-file>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::string firstLine(std::istream& in) {
    std::string line;
    std::getline(in, line);
    while (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    if (argc < 4) return 6;
    std::ifstream out(argv[2], std::ios::binary);
    std::ifstream ans(argv[3], std::ios::binary);
    if (!out || !ans) {
        std::cout << "FAIL cannot open the files\n";
        return 6;
    }
    if (firstLine(ans) != firstLine(out)) {
        std::cout << "wrong answer first lines differ\n";
        return 5;
    }
    double x, y;
    if (!(out >> x >> y)) {
        std::cout << "wrong output format point expected\n";
        return 4;
    }
    int m;
    if (!(ans >> m) || m < 0) return 6;
    std::vector<int> a(4 * static_cast<std::size_t>(m));
    for (int& v : a) {
        if (!(ans >> v)) return 6;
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
    out >> std::ws;
    if (out.peek() != std::char_traits<char>::eof()) {
        std::cout << "wrong output format Extra information in the output file\n";
        return 4;
    }
    if (farthest < 1e-5) {
        std::cout << "ok \n";
        return 0;
    }
    std::cout << "wrong answer Given point is too far from nearest answer-point\n";
    return 5;
}
