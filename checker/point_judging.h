// The judging of a point against every segment, shared by the answer check and
// the pictures that show a point the checker did not read from an output.
#pragma once

#include "checker/judged_distance.h"
#include "task/float_math.h"
#include "verdict/verdict_contract.h"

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

/// The box of segments as they go by, both endpoints of a segment at once: a
/// pair of doubles per endpoint, so that the judging loop pays a few vector
/// instructions a segment for it, not a second pass over the answer.
class SegmentBoxTaker {
public:
    [[gnu::always_inline]] void add(const std::int32_t* segment) {
        // Loaded again, whole, and converted as four lanes: sharing the
        // distance's own loads costs shuffles to take the lanes apart, and the
        // empty asm hides that they are the same bytes. The kept bound is each
        // operation's first operand, so that it is updated in place with no
        // copy (no lane is NaN, so the order changes nothing).
        __asm__("" : "+r"(segment));
        Ints ints;
        __builtin_memcpy(&ints, segment, sizeof ints);
        const Quad ends = __builtin_convertvector(ints, Quad);
        const Pair first = {ends[0], ends[1]};
        const Pair second = {ends[2], ends[3]};
        low_ = low_ < first ? low_ : first;
        high_ = high_ > first ? high_ : first;
        low_ = low_ < second ? low_ : second;
        high_ = high_ > second ? high_ : second;
    }
    /// Empty when no segment was added.
    PlaneBox box() const {
        PlaneBox box;
        box.minX = low_[0];
        box.minY = low_[1];
        box.maxX = high_[0];
        box.maxY = high_[1];
        return box;
    }

private:
    typedef double Pair __attribute__((vector_size(16)));
    typedef double Quad __attribute__((vector_size(32)));
    typedef std::int32_t Ints __attribute__((vector_size(16)));
    Pair low_ = {float_math::infinity, float_math::infinity};
    Pair high_ = {-float_math::infinity, -float_math::infinity};
};

/// judgePoint with an observer: a segment goes to it only when its distance
/// passes the observer's bounds, and the box of every segment is noted once
/// the loop is done.
inline PointJudgement judgePointFor(SegmentObserver& observer, double x, double y, const std::int32_t* segments,
                                    std::int32_t count) {
    SegmentBoxTaker box;
    // Copies that stay in registers: the bounds change only in observe.
    double failingAbove = observer.failingAbove;
    double nearestFrom = observer.nearestFrom;
    const PointJudgement judgement =
        judgePoint(x, y, segments, count, [&](std::int32_t i, const std::int32_t* segment, double v) {
            box.add(segment);
            const bool wanted = beyondTolerance(v) ? v > failingAbove : !(v < nearestFrom);
            if (!wanted) return;
            observer.observe(i, segment, v);
            failingAbove = observer.failingAbove;
            nearestFrom = observer.nearestFrom;
        });
    observer.noteBox(box.box());
    return judgement;
}
