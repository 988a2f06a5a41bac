/*
 * Draws an example by laying its three files out in a temporary folder, running checker-picture
 * there and reading back the picture it writes. The files are copied from the example's folder,
 * except for million-gon, whose output and answer are computed on each call.
 */
#include "tests/support/example_pictures.h"

#include "tests/support/executables.h"
#include "oracle/run_process.h"
#include "oracle/temp_dir.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// A file that cannot be opened gives an empty string and no error.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

std::pair<std::string, std::string> millionGon() {
    constexpr int n = 1000000;
    constexpr double radius = 1e8;
    std::string answer = "p\n1000000\n";
    const auto vertex = [&](int i) {
        // The remainder brings i = n back to vertex 0, so that the last edge closes the polygon.
        const double angle = 2 * M_PI * (i % n) / n;
        return std::pair<long long, long long>{std::llround(radius * std::cos(angle)), std::llround(radius * std::sin(angle))};
    };
    char line[64];
    for (int i = 0; i < n; ++i) {
        const auto [x1, y1] = vertex(i);
        const auto [x2, y2] = vertex(i + 1);
        std::snprintf(line, sizeof line, "%lld %lld %lld %lld\n", x1, y1, x2, y2);
        answer += line;
    }
    const auto [x1, y1] = vertex(0);
    const auto [x2, y2] = vertex(1);
    const double dx = static_cast<double>(x2 - x1), dy = static_cast<double>(y2 - y1), length = std::hypot(dx, dy);
    // The vertices run counterclockwise, so (dy, -dx) / length points outward. The first edge goes
    // from (100000000, 0) to (100000000, 628), its middle is (100000000, 314), and the point is
    // written as 100000000.001000 314.000000.
    std::snprintf(line, sizeof line, "p\n%.6f %.6f\n", (x1 + x2) / 2.0 + 0.001 * dy / length,
                  (y1 + y2) / 2.0 - 0.001 * dx / length);
    return {line, answer};
}

const std::vector<std::string>& picturedExamples() {
    static const std::vector<std::string> examples = {"just-outside", "million-gon"};
    return examples;
}

std::string drawExamplePicture(const std::string& examplesDir, const std::string& example) {
    TempDir dir;
    if (example == "million-gon") {
        const auto [output, answer] = millionGon();
        dir.write("input.txt", "\n");
        dir.write("output.txt", output);
        dir.write("answer.txt", answer);
    } else {
        for (const char* name : {"input.txt", "output.txt", "answer.txt"}) {
            dir.write(name, fileBytes(examplesDir + "/" + example + "/" + name));
        }
    }
    ProcessOptions options;
    options.workDir = dir.path();
    runProcess({executablePath("checker-picture"), "input.txt", "output.txt", "answer.txt", "picture.svg"}, options);
    return dir.read("picture.svg");
}
