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

}  // namespace

void SegmentChooser::begin(double x, double y, std::size_t limit) {
    begun_ = true;
    x_ = x;
    y_ = y;
    limit_ = limit;
}

void SegmentChooser::observe(std::int32_t index, const std::int32_t* segment, double distance) {
    if (distance >= tolerance) {
        failing_.push_back({index, distance, true});
        return;
    }
    if (nearest_.size() < limit_) {
        nearest_.push({squaredDistanceToSegment(x_, y_, segment), index});
        return;
    }
    const double bound = nearest_.top().first;
    if (!(distance * distance < bound) || !nearerThan(x_, y_, segment, bound)) return;
    nearest_.pop();
    nearest_.push({squaredDistanceToSegment(x_, y_, segment), index});
}

std::vector<ChosenSegment> SegmentChooser::finish(const PointJudgement& judgement) {
    std::vector<ChosenSegment> chosen = std::move(failing_);
    std::sort(chosen.begin(), chosen.end(),
              [](const ChosenSegment& l, const ChosenSegment& r) { return l.distance > r.distance; });
    if (chosen.size() > limit_) chosen.resize(limit_);
    const std::int32_t farthest = judgement.farthestSegment;
    const auto distanceOf = [&](std::int32_t i) {
        return signedDistance(judgement.x, judgement.y, judgement.segment(i));
    };
    const bool farthestChosen =
        std::any_of(chosen.begin(), chosen.end(), [&](const ChosenSegment& c) { return c.index == farthest; });
    if (farthest >= 0 && !farthestChosen) {
        const double v = distanceOf(farthest);
        if (chosen.size() == limit_) chosen.pop_back();
        chosen.push_back({farthest, v, v >= tolerance});
    }
    std::vector<std::int32_t> others;
    while (!nearest_.empty()) {
        others.push_back(nearest_.top().second);
        nearest_.pop();
    }
    // Nearest first, as the heap gave them farthest first.
    for (auto it = others.rbegin(); it != others.rend() && chosen.size() < limit_; ++it) {
        if (*it != farthest) chosen.push_back({*it, distanceOf(*it), false});
    }
    return chosen;
}

std::vector<ChosenSegment> chooseSegments(const PointJudgement& judgement, std::size_t limit) {
    SegmentChooser chooser;
    chooser.begin(judgement.x, judgement.y, limit);
    for (std::int32_t i = 0; i < judgement.segmentCount; ++i) {
        const std::int32_t* s = judgement.segment(i);
        chooser.observe(i, s, signedDistance(judgement.x, judgement.y, s));
    }
    return chooser.finish(judgement);
}
