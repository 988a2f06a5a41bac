// Writes the benchmark's data sets, the same bytes on every run:
//   generate_data segments N FOLDER   N segments of mixed magnitude around a known point
//   generate_data blank-tail FOLDER   a point followed by 500 MB of mixed blanks
//   generate_data long-line FOLDER    an answer and an output whose first line is 200 MB
//   generate_data polygon N FOLDER    a regular N-gon of radius 10^8, rounded to integers,
//                                     and a point 0.001 outside the middle of its first edge
//   generate_data failing N FOLDER    N upward segments left of the point, which fails them all
//   generate_data answers N FOLDER    the jury's answers of the validator's paths on a convex
//                                     lattice N-gon whose every edge bounds the region: its
//                                     segments alone (polygon.txt), with one more that leaves
//                                     no point (emptied.txt), each after a Point or an
//                                     Impossible line, a bare Impossible, and the regular
//                                     N-gon of `polygon` emptied after either line
// Each folder gets input.txt, output.txt and answer.txt, judged as accepted but
// for the polygon's, whose rounded edges the point fails by up to about 118.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double pointX = 0.5;
constexpr double pointY = 0.25;

// A fixed generator, so the data never depends on the library's.
struct SplitMix {
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    std::int64_t in(std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(high - low + 1));
    }
};

// The checker's own figure, so that every segment is built to hold the point.
double signedDistance(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    const double dx = static_cast<double>(x2 - x1), dy = static_cast<double>(y2 - y1);
    return (dy * (pointX - static_cast<double>(x1)) - dx * (pointY - static_cast<double>(y1))) /
           std::sqrt(dx * dx + dy * dy);
}

std::FILE* create(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::perror(path.c_str());
        std::exit(1);
    }
    return file;
}

void writeText(const std::string& path, const std::string& text) {
    std::FILE* file = create(path);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

void segments(long count, const std::string& folder) {
    SplitMix random{20261221};
    std::FILE* answer = create(folder + "/answer.txt");
    std::fprintf(answer, "Point\n%ld\n", count);
    for (long i = 0; i < count;) {
        // A third each: small, up to a million, and across the whole 32-bit range.
        const std::int64_t limit = i % 3 == 0 ? 100 : i % 3 == 1 ? 1000000 : 2147483647;
        std::int64_t c[4];
        for (std::int64_t& v : c) v = random.in(-limit - (limit == 2147483647), limit);
        double v = signedDistance(c[0], c[1], c[2], c[3]);
        if (std::isnan(v)) continue;
        if (v > 0) {
            std::swap(c[0], c[2]);
            std::swap(c[1], c[3]);
            v = signedDistance(c[0], c[1], c[2], c[3]);
        }
        if (!(v < 1e-6)) continue;
        std::fprintf(answer, "%lld %lld %lld %lld\n", static_cast<long long>(c[0]), static_cast<long long>(c[1]),
                     static_cast<long long>(c[2]), static_cast<long long>(c[3]));
        ++i;
    }
    std::fclose(answer);
    writeText(folder + "/output.txt", "Point\n0.5 0.25\n");
}

void blankTail(const std::string& folder) {
    writeText(folder + "/answer.txt", "Point\n3\n0 0 10 0\n10 0 0 10\n0 10 0 0\n");
    std::FILE* output = create(folder + "/output.txt");
    std::fputs("Point\n0.5 0.25", output);
    SplitMix random{7};
    std::vector<char> chunk(1 << 20);
    for (int mb = 0; mb < 500; ++mb) {
        for (char& c : chunk) c = " \t\r\n   "[random.next() % 7];
        std::fwrite(chunk.data(), 1, chunk.size(), output);
    }
    std::fclose(output);
}

void longLine(const std::string& folder) {
    std::string line(200 << 20, 'a');
    SplitMix random{11};
    for (char& c : line) c = static_cast<char>('!' + random.next() % 94);
    writeText(folder + "/answer.txt", line + "\n1\n-1000 -1000 1000 -1000\n");
    writeText(folder + "/output.txt", line + "\n0.5 0.25\n");
}

void failing(long count, const std::string& folder) {
    std::FILE* answer = create(folder + "/answer.txt");
    std::fprintf(answer, "Point\n%ld\n", count);
    for (long i = 0; i < count; ++i) {
        const long x = -1000 - i % 5000, y = i % 977;
        std::fprintf(answer, "%ld %ld %ld %ld\n", x, y, x, y + 1000);
    }
    std::fclose(answer);
    writeText(folder + "/output.txt", "Point\n0.5 0.25\n");
}

void polygon(long count, const std::string& folder) {
    constexpr double radius = 1e8;
    const auto vertex = [&](long i) {
        const double angle = 2 * M_PI * static_cast<double>(i % count) / static_cast<double>(count);
        return std::pair<long long, long long>{std::llround(radius * std::cos(angle)), std::llround(radius * std::sin(angle))};
    };
    std::FILE* answer = create(folder + "/answer.txt");
    std::fprintf(answer, "Point\n%ld\n", count);
    for (long i = 0; i < count; ++i) {
        const auto [x1, y1] = vertex(i);
        const auto [x2, y2] = vertex(i + 1);
        std::fprintf(answer, "%lld %lld %lld %lld\n", x1, y1, x2, y2);
    }
    std::fclose(answer);
    const auto [x1, y1] = vertex(0);
    const auto [x2, y2] = vertex(1);
    const double dx = static_cast<double>(x2 - x1), dy = static_cast<double>(y2 - y1), length = std::hypot(dx, dy);
    std::FILE* output = create(folder + "/output.txt");
    std::fprintf(output, "Point\n%.6f %.6f\n", (x1 + x2) / 2.0 + 0.001 * dy / length, (y1 + y2) / 2.0 - 0.001 * dx / length);
    std::fclose(output);
}

// A segment whose left side lies beyond the polygon: with it no point is left,
// by far more than the tolerance.
constexpr char emptyingSegment[] = "200000000 0 200000000 -1\n";

// A convex polygon of `count` (a multiple of 4) lattice edges in distinct
// directions, every one of them an edge of the region: the primitive vectors
// of the smallest square that has enough, by angle, less whole turns of four
// of the longest; their running sums are the corners, centred on the origin.
std::string convexEdges(long count) {
    struct Step {
        long long dx, dy;
    };
    std::vector<Step> steps;
    for (long long k = 1; static_cast<long>(steps.size()) < count; ++k) {
        steps.clear();
        for (long long dx = -k; dx <= k; ++dx) {
            for (long long dy = -k; dy <= k; ++dy) {
                long long a = dx < 0 ? -dx : dx, b = dy < 0 ? -dy : dy;
                while (b != 0) a = std::exchange(b, a % b);
                if (a == 1) steps.push_back({dx, dy});
            }
        }
    }
    // A step and its three turns by a right angle have one length: drop the longest in fours.
    std::sort(steps.begin(), steps.end(), [](const Step& p, const Step& q) {
        const long long lp = p.dx * p.dx + p.dy * p.dy, lq = q.dx * q.dx + q.dy * q.dy;
        if (lp != lq) return lp < lq;
        return std::atan2(p.dy, p.dx) < std::atan2(q.dy, q.dx);
    });
    std::vector<Step> kept;
    for (const Step& s : steps) {
        if (s.dx > 0 && s.dy >= 0) kept.push_back(s);
    }
    kept.resize(static_cast<std::size_t>(count / 4));
    const std::size_t quarter = kept.size();
    for (int turn = 1; turn < 4; ++turn) {
        for (std::size_t i = 0; i < quarter; ++i) {
            const Step& s = kept[(turn - 1) * quarter + i];
            kept.push_back({-s.dy, s.dx});
        }
    }
    std::sort(kept.begin(), kept.end(), [](const Step& p, const Step& q) {
        return std::atan2(p.dy, p.dx) < std::atan2(q.dy, q.dx);
    });
    std::vector<std::pair<long long, long long>> corners{{0, 0}};
    long long minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const Step& s : kept) {
        corners.push_back({corners.back().first + s.dx, corners.back().second + s.dy});
        minX = std::min(minX, corners.back().first);
        maxX = std::max(maxX, corners.back().first);
        minY = std::min(minY, corners.back().second);
        maxY = std::max(maxY, corners.back().second);
    }
    const long long cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    std::string body;
    char line[96];
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        std::snprintf(line, sizeof line, "%lld %lld %lld %lld\n", corners[i].first - cx, corners[i].second - cy,
                      corners[i + 1].first - cx, corners[i + 1].second - cy);
        body += line;
    }
    return body;
}

void answers(long count, const std::string& folder) {
    const std::string body = convexEdges(count);
    const std::string polygon = std::to_string(count) + "\n" + body;
    const std::string emptied = std::to_string(count + 1) + "\n" + body + emptyingSegment;
    writeText(folder + "/polygon.txt", polygon);
    writeText(folder + "/emptied.txt", emptied);
    writeText(folder + "/point-polygon.txt", "Point\n" + polygon);
    writeText(folder + "/point-emptied.txt", "Point\n" + emptied);
    writeText(folder + "/impossible-polygon.txt", "Impossible\n" + polygon);
    writeText(folder + "/impossible-emptied.txt", "Impossible\n" + emptied);
    writeText(folder + "/impossible.txt", "Impossible\n");
    // The regular N-gon of the polygon set, whose rounded corners leave most
    // of its lines off the region, emptied the same way.
    std::string regular = std::to_string(count + 1) + "\n";
    for (long i = 0; i < count; ++i) {
        const auto corner = [&](long k) {
            const double angle = 2 * M_PI * static_cast<double>(k % count) / static_cast<double>(count);
            return std::pair<long long, long long>{std::llround(1e8 * std::cos(angle)), std::llround(1e8 * std::sin(angle))};
        };
        const auto [x1, y1] = corner(i);
        const auto [x2, y2] = corner(i + 1);
        char line[96];
        std::snprintf(line, sizeof line, "%lld %lld %lld %lld\n", x1, y1, x2, y2);
        regular += line;
    }
    writeText(folder + "/impossible-regular-emptied.txt", "Impossible\n" + regular + emptyingSegment);
    writeText(folder + "/point-regular-emptied.txt", "Point\n" + regular + emptyingSegment);
    // The checker's own run on each set of segments, for its figure beside the validator's.
    writeText(folder + "/output.txt", "Point\n0 0\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string kind = argc > 1 ? argv[1] : "";
    std::string folder;
    if (kind == "segments" && argc == 4) {
        folder = argv[3];
        segments(std::atol(argv[2]), folder);
    } else if (kind == "blank-tail" && argc == 3) {
        blankTail(folder = argv[2]);
    } else if (kind == "long-line" && argc == 3) {
        longLine(folder = argv[2]);
    } else if (kind == "failing" && argc == 4) {
        folder = argv[3];
        failing(std::atol(argv[2]), folder);
    } else if (kind == "answers" && argc == 4) {
        folder = argv[3];
        answers(std::atol(argv[2]), folder);
    } else if (kind == "polygon" && argc == 4) {
        folder = argv[3];
        polygon(std::atol(argv[2]), folder);
    } else {
        std::fprintf(stderr, "usage: generate_data segments N FOLDER | blank-tail FOLDER | long-line FOLDER | polygon N FOLDER | failing N FOLDER | answers N FOLDER\n");
        return 2;
    }
    writeText(folder + "/input.txt", "1\n");
}
