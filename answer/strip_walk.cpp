#include "answer/strip_walk.h"

#include "checker/signed_distance.h"
#include "task/float_math.h"

#include <cmath>

namespace {

// Doubles stepped each way along the strip, and points handed to the
// checker at most: the walk costs the two lines a step, and O(m) a point
// judged.
constexpr int mostSteps = 1 << 16;
constexpr int mostJudged = 32;
// What the screen lets through beyond the tolerance: far more than its own
// rounding, in long double, near the deepest point.
constexpr long double screenSlack = 1e-6L;

struct StripLine {
    long double a, b, x1, y1, length;

    long double distance(double x, double y) const { return (a * (x - x1) + b * (y - y1)) / length; }
};

StripLine stripLineAt(const std::int32_t* segments, std::int32_t place) {
    const std::int32_t* s = segments + 4 * static_cast<std::size_t>(place);
    const long double a = static_cast<long double>(std::int64_t{s[3]} - s[1]);
    const long double b = static_cast<long double>(std::int64_t{s[0]} - s[2]);
    return {a, b, static_cast<long double>(s[0]), static_cast<long double>(s[1]), std::sqrt(a * a + b * b)};
}

bool opposite(const std::int32_t* segments, std::int32_t p, std::int32_t q) {
    const std::int32_t* s = segments + 4 * static_cast<std::size_t>(p);
    const std::int32_t* t = segments + 4 * static_cast<std::size_t>(q);
    const std::int64_t ap = std::int64_t{s[3]} - s[1], bp = std::int64_t{s[0]} - s[2];
    const std::int64_t aq = std::int64_t{t[3]} - t[1], bq = std::int64_t{t[0]} - t[2];
    __extension__ typedef __int128 Wide;
    const bool none = (ap == 0 && bp == 0) || (aq == 0 && bq == 0);
    return !none && Wide{ap} * bq == Wide{bp} * aq && Wide{ap} * aq + Wide{bp} * bq < 0;
}

}  // namespace

std::optional<PlanePoint> walkAlongStrip(const std::int32_t* segments, std::int32_t count,
                                         const std::int32_t (&basis)[3], long double x, long double y,
                                         PointAccepted accepted) {
    std::int32_t first = -1, second = -1;
    for (int i = 0; i < 3 && first < 0; ++i) {
        for (int j = i + 1; j < 3 && first < 0; ++j) {
            if (basis[i] >= 0 && basis[j] >= 0 && opposite(segments, basis[i], basis[j])) {
                first = basis[i];
                second = basis[j];
            }
        }
    }
    if (first < 0) return std::nullopt;
    const StripLine p = stripLineAt(segments, first), q = stripLineAt(segments, second);
    // The strip runs along (−b, a); its midline's other coordinate follows
    // the one it runs along the more.
    const bool alongX = std::fabs(p.b) >= std::fabs(p.a);
    const long double slope = alongX ? -p.a / p.b : -p.b / p.a;
    const double start = static_cast<double>(alongX ? x : y);
    const long double across = alongX ? y : x;
    const long double limit = static_cast<long double>(tolerance) * (1 + screenSlack);
    int judged = 0;
    for (double way : {float_math::infinity, -float_math::infinity}) {
        double major = start;
        for (int step = 0; step < mostSteps && judged < mostJudged; ++step) {
            major = std::nextafter(major, way);
            const double minor = static_cast<double>(across + (major - static_cast<long double>(start)) * slope);
            for (double other : {minor, std::nextafter(minor, -float_math::infinity), std::nextafter(minor, float_math::infinity)}) {
                const double px = alongX ? major : other, py = alongX ? other : major;
                if (!(p.distance(px, py) < limit && q.distance(px, py) < limit)) continue;
                ++judged;
                if (accepted(px, py, segments, count)) return PlanePoint{px, py};
            }
        }
    }
    return std::nullopt;
}
