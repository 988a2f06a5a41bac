#include "picture/segment_choice.h"

#include "checker/signed_distance.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <utility>

namespace {

// Whether the point is nearer to the segment itself (not its line) than the
// squared distance `bound`.
bool nearerThan(double x, double y, const std::int32_t* s, double bound) {
    const double ax = x - s[0], ay = y - s[1];
    const double dx = static_cast<double>(s[2]) - s[0], dy = static_cast<double>(s[3]) - s[1];
    const double dot = ax * dx + ay * dy, lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0) return ax * ax + ay * ay < bound;
    // With c the projection clamped to the segment (0 to L²), the nearest point
    // of the segment is A + c / L² · D, and d² · L² = |P - A|² · L² - 2 c dot + c²:
    // no division, and min and max in place of branches.
    const double c = std::min(std::max(dot, 0.0), lengthSquared);
    return (ax * ax + ay * ay) * lengthSquared - 2 * c * dot + c * c < bound * lengthSquared;
}

// The point's squared distance from the segment itself.
double squaredDistanceToSegment(double x, double y, const std::int32_t* s) {
    const double x1 = s[0], y1 = s[1], dx = static_cast<double>(s[2]) - x1, dy = static_cast<double>(s[3]) - y1;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((x - x1) * dx + (y - y1) * dy) / lengthSquared : 0;
    t = std::min(1.0, std::max(0.0, t));
    const double ex = x - (x1 + t * dx), ey = y - (y1 + t * dy);
    return ex * ex + ey * ey;
}

// Whether the point may lie the tolerance or more to the right of the line:
// the numerator of the signed distance is positive. Only then is the distance
// itself, with its square root and division, worth computing.
bool mayFail(double x, double y, const std::int32_t* s) {
    const std::int64_t x1 = s[0], y1 = s[1], x2 = s[2], y2 = s[3];
    const double dx = static_cast<double>(x2 - x1), dy = static_cast<double>(y2 - y1);
    return dy * (x - static_cast<double>(x1)) - dx * (y - static_cast<double>(y1)) > 0;
}

}  // namespace

std::vector<ChosenSegment> chooseSegments(const PointJudgement& judgement, std::size_t limit) {
    std::vector<ChosenSegment> failing;
    // The nearest of the others, kept as a heap whose top is the farthest kept.
    std::priority_queue<std::pair<double, std::int32_t>> nearest;
    for (std::int32_t i = 0; i < judgement.segmentCount; ++i) {
        const std::int32_t* s = judgement.segments + 4 * static_cast<std::size_t>(i);
        if (mayFail(judgement.x, judgement.y, s)) {
            const double v = signedDistance(judgement.x, judgement.y, s);
            if (v >= tolerance) {
                failing.push_back({i, v, true});
                continue;
            }
        }
        if (i == judgement.farthestSegment) continue;  // taken below, whatever its distance
        if (nearest.size() < limit) {
            nearest.push({squaredDistanceToSegment(judgement.x, judgement.y, s), i});
        } else if (nearerThan(judgement.x, judgement.y, s, nearest.top().first)) {
            nearest.pop();
            nearest.push({squaredDistanceToSegment(judgement.x, judgement.y, s), i});
        }
    }
    std::sort(failing.begin(), failing.end(),
              [](const ChosenSegment& l, const ChosenSegment& r) { return l.distance > r.distance; });
    if (failing.size() > limit) failing.resize(limit);

    std::vector<ChosenSegment> chosen = std::move(failing);
    const std::int32_t farthest = judgement.farthestSegment;
    const bool farthestChosen = std::any_of(chosen.begin(), chosen.end(),
                                            [&](const ChosenSegment& c) { return c.index == farthest; });
    if (farthest >= 0 && !farthestChosen) {
        const double v = signedDistance(judgement.x, judgement.y, judgement.segments + 4 * static_cast<std::size_t>(farthest));
        if (chosen.size() == limit) chosen.pop_back();
        chosen.push_back({farthest, v, v >= tolerance});
    }
    std::vector<std::pair<double, std::int32_t>> others;
    while (!nearest.empty()) {
        others.push_back(nearest.top());
        nearest.pop();
    }
    // Nearest first, as the heap gave them farthest first.
    for (auto it = others.rbegin(); it != others.rend() && chosen.size() < limit; ++it) {
        const std::int32_t i = it->second;
        chosen.push_back({i, signedDistance(judgement.x, judgement.y, judgement.segments + 4 * static_cast<std::size_t>(i)), false});
    }
    return chosen;
}
