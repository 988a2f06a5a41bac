// The judging of a point for an observer: the same loop, with the observer's
// two bounds and the box of the segments taken as it goes. Only the contracts
// that draw include it, through the observer's own judge; a contract that
// observes nothing compiles the plain loop alone.
#pragma once

#include "checker/point_judging.h"
#include "task/segment_observer.h"

#include <cstdint>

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
