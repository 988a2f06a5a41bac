// The distance line of a million random points, each read from its text as
// the checker reads it, against random segments: built for Linux and for
// Windows, the two outputs must be the same bytes (bench/windows_alike.sh).
#include "checker/point_judging.h"
#include "platform/system_calls.h"
#include "stream/real_text.h"
#include "verdict/number_text.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace {

// A coordinate as a contestant may print it: 17 to 25 digits, some far out.
std::string coordinateText(std::mt19937_64& random) {
    const double value = std::uniform_real_distribution<double>(-1, 1)(random) * (random() % 8 == 0 ? 1e9 : 2e4);
    // Written by the project's own printing: the C runtime's differs on Windows.
    return generalText(value, 17 + static_cast<int>(random() % 9));
}

}  // namespace

int main(int argc, char* argv[]) {
    const long points = argc > 1 ? std::atol(argv[1]) : 1000000;
    useBinaryStandardStreams();
    std::mt19937_64 random(26);
    std::string out;
    std::int32_t segments[4 * 4];
    for (long i = 0; i < points; ++i) {
        double x = 0;
        double y = 0;
        realFromText(coordinateText(random).c_str(), x);
        realFromText(coordinateText(random).c_str(), y);
        const std::int32_t count = 1 + static_cast<std::int32_t>(random() % 4);
        const std::int32_t reach = random() % 2 ? 1000000000 : 20000;
        for (std::int32_t k = 0; k < 4 * count; ++k) {
            segments[k] = static_cast<std::int32_t>(static_cast<std::int64_t>(random() % (2ULL * reach + 1)) - reach);
        }
        const PointJudgement judgement = judgePoint(x, y, segments, count, [](std::int32_t, const std::int32_t*, double) {});
        out += fixedText(judgement.counted, 10);
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
