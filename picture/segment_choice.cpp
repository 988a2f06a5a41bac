#include "picture/segment_choice.h"

#include "checker/signed_distance.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <utility>

namespace {

// The point's distance from the segment itself, not its line; squared, as it
// only orders the segments.
double squaredDistanceToSegment(double x, double y, const std::int32_t* s) {
    const double x1 = s[0], y1 = s[1], dx = static_cast<double>(s[2]) - x1, dy = static_cast<double>(s[3]) - y1;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((x - x1) * dx + (y - y1) * dy) / lengthSquared : 0;
    t = std::min(1.0, std::max(0.0, t));
    const double ex = x - (x1 + t * dx), ey = y - (y1 + t * dy);
    return ex * ex + ey * ey;
}

}  // namespace

std::vector<ChosenSegment> chooseSegments(const PointJudgement& judgement, std::size_t limit) {
    std::vector<ChosenSegment> failing;
    // The nearest of the others, kept as a heap whose top is the farthest kept.
    std::priority_queue<std::pair<double, std::int32_t>> nearest;
    for (std::int32_t i = 0; i < judgement.segmentCount; ++i) {
        const std::int32_t* s = judgement.segments + 4 * static_cast<std::size_t>(i);
        const double v = signedDistance(judgement.x, judgement.y, s);
        if (v >= tolerance) {
            failing.push_back({i, v, true});
            continue;
        }
        if (i == judgement.farthestSegment) continue;  // taken below, whatever its distance
        const double d = squaredDistanceToSegment(judgement.x, judgement.y, s);
        if (nearest.size() < limit) {
            nearest.push({d, i});
        } else if (d < nearest.top().first) {
            nearest.pop();
            nearest.push({d, i});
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
