#include "picture/segment_choice.h"

#include "checker/observed_judging.h"
#include "checker/judged_distance.h"

#include <algorithm>
#include <cstdint>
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
    limit_ = std::max<std::size_t>(limit, 1);
    failingAbove = -INFINITY;
    nearestWithin_ = INFINITY;
    nearestFrom = -INFINITY;
    failing_.reserve(2 * limit_);
}

namespace {

// Worse first, and of two equally bad the first in the file.
bool worse(const std::pair<double, std::int32_t>& l, const std::pair<double, std::int32_t>& r) {
    return l.first > r.first || (l.first == r.first && l.second < r.second);
}

}  // namespace

void SegmentChooser::keepWorstFailing() {
    if (failing_.size() <= limit_) return;
    std::nth_element(failing_.begin(), failing_.begin() + static_cast<std::ptrdiff_t>(limit_ - 1), failing_.end(), worse);
    failing_.resize(limit_);
    failingAbove = failing_.back().first;
}

// Handed on by the judging only past the bounds: the common case, a line too
// far off, costs the judging one comparison and no call. A segment of no
// length (a NaN distance) is judged by its own distance.
void SegmentChooser::observe(std::int32_t index, const std::int32_t* segment, double distance) {
    if (beyondTolerance(distance)) considerFailing(index, distance);
    else considerNearest(index, segment, distance);
}

// A million failing segments must not cost a million entries: only the worst
// `limit_` can be drawn.
void SegmentChooser::considerFailing(std::int32_t index, double distance) {
    failing_.push_back({distance, index});
    if (failing_.size() == 2 * limit_) keepWorstFailing();
}

void SegmentChooser::considerNearest(std::int32_t index, const std::int32_t* segment, double distance) {
    // The judging let through every distance down to nearestFrom; the bound
    // itself is on the square.
    if (distance * distance > nearestWithin_) return;
    if (nearest_.size() < limit_) {
        nearest_.push({squaredDistanceToSegment(x_, y_, segment), index});
    } else {
        if (!nearerThan(x_, y_, segment, nearestWithin_)) return;
        nearest_.pop();
        nearest_.push({squaredDistanceToSegment(x_, y_, segment), index});
    }
    if (nearest_.size() < limit_) return;
    nearestWithin_ = nearest_.top().first;
    // Below every distance whose rounded square is within the bound: past
    // 1e-150 the square is a normal number, a few units of its last place from
    // the true one, and the margin here is thousands of them.
    nearestFrom = -(std::sqrt(nearestWithin_) * (1 + 0x1p-40) + 1e-150);
}

SegmentChoice SegmentChooser::finish(const PointJudgement& judgement) {
    SegmentChoice choice;
    std::vector<ChosenSegment>& chosen = choice.chosen;
    keepWorstFailing();
    std::sort(failing_.begin(), failing_.end(), worse);
    for (const auto& [distance, index] : failing_) chosen.push_back({index, distance, true});
    const std::int32_t farthest = judgement.farthestSegment;
    const double band = distanceBand(judgement.x, judgement.y);
    const auto distanceOf = [&](std::int32_t i) {
        return judgedDistance(judgement.x, judgement.y, band, judgement.segment(i));
    };
    const bool farthestChosen =
        std::any_of(chosen.begin(), chosen.end(), [&](const ChosenSegment& c) { return c.index == farthest; });
    if (farthest >= 0 && !farthestChosen) {
        const double v = distanceOf(farthest);
        if (chosen.size() == limit_) chosen.pop_back();
        chosen.push_back({farthest, v, beyondTolerance(v)});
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

    choice.bounds = bounds_;
    const std::size_t count = judgement.segmentCount > 0 ? static_cast<std::size_t>(judgement.segmentCount) : 0;
    if (count > chosen.size()) {
        // Spread over the segments not chosen, so that 2,500 segments of which
        // 2,000 are chosen show the other 500, not one in five of the file.
        const std::size_t rest = count - chosen.size();
        const std::size_t stride = (rest + pictureOutlineLimit - 1) / pictureOutlineLimit;
        choice.outlineStride = static_cast<std::int64_t>(stride);
        std::vector<std::int32_t> taken;
        for (const ChosenSegment& c : chosen) taken.push_back(c.index);
        std::sort(taken.begin(), taken.end());
        // The k-th segment not chosen is k plus the number of chosen ones before it.
        std::size_t before = 0;
        for (std::size_t k = 0; k < rest; k += stride) {
            while (before < taken.size() && static_cast<std::size_t>(taken[before]) <= k + before) ++before;
            const auto index = static_cast<std::int32_t>(k + before);
            choice.outline.push_back({index, beyondTolerance(distanceOf(index))});
        }
    }
    return choice;
}

PointJudgement SegmentChooser::judge(double x, double y, const std::int32_t* segments, std::int32_t count) {
    return judgePointFor(*this, x, y, segments, count);
}

SegmentChoice chooseSegments(const PointJudgement& judgement, std::size_t limit) {
    SegmentChooser chooser;
    chooser.begin(judgement.x, judgement.y, limit);
    chooser.judge(judgement.x, judgement.y, judgement.segments, judgement.segmentCount);
    return chooser.finish(judgement);
}
