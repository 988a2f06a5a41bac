// The judging of a point against every segment, shared by the answer check and
// the pictures that show a point the checker did not read from an output.
#pragma once

#include "checker/judged_distance.h"
#include "task/float_math.h"
#include "task/point_judgement.h"

#include <cstdint>

/// Where the task's largest signed distance starts: the verdict and the
/// standard-error line never go below it.
constexpr double distanceFloor = -1e9;

/// The point (x, y) judged against `count` segments (x1 y1 x2 y2 each), by
/// the distance of judgedDistance: the largest signed distance and its segment (the floor and -1 when no
/// segment gave a number), the task's own count of it, the segments beyond the
/// tolerance and the verdict. Each segment and its distance go to `observe`.
/// Always inlined, so that an observer that does nothing costs nothing.
template <typename Observe>
[[gnu::always_inline]] inline PointJudgement judgePoint(double x, double y, const std::int32_t* segments,
                                                        std::int32_t count, Observe&& observe) {
    PointJudgement judgement;
    judgement.x = x;
    judgement.y = y;
    judgement.farthest = -float_math::infinity;
    judgement.segmentCount = count;
    judgement.segments = segments;
    const double band = distanceBand(x, y);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t* segment = judgement.segment(i);
        const double v = judgedDistance(x, y, band, segment);
        if (v > judgement.farthest) {
            judgement.farthest = v;
            judgement.farthestSegment = i;
        }
        if (beyondTolerance(v)) ++judgement.beyondTolerance;
        observe(i, segment, v);
    }
    if (judgement.farthestSegment < 0) judgement.farthest = distanceFloor;
    judgement.counted = judgement.farthest < distanceFloor ? distanceFloor : judgement.farthest;
    judgement.accepted = !beyondTolerance(judgement.counted);
    return judgement;
}
