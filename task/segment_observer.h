// The one look a contract takes into the judging loop.
#pragma once

#include "task/float_math.h"
#include "task/plane_box.h"
#include "task/point_judgement.h"

#include <cstdint>

/// Sees the segments as the judging computes their signed distances, for a
/// contract that draws more from the judging than its figures. So that the
/// common segment costs no call, the judging hands a segment on only when its
/// distance passes the observer's two bounds, and takes the box of all of
/// them in the same pass.
class SegmentObserver {
public:
    virtual ~SegmentObserver() = default;
    /// A segment the point fails is handed on when its distance is above this.
    double failingAbove = -float_math::infinity;
    /// Any other, when its distance is not below this; a segment of no length
    /// (a NaN distance) always is. A bound the observer can test more finely
    /// itself: one comparison in the judging loop, with no product.
    double nearestFrom = -float_math::infinity;
    virtual void observe(std::int32_t index, const std::int32_t* segment, double distance) = 0;
    /// The box of every segment judged, once all of them are.
    virtual void noteBox(const PlaneBox& box) = 0;
    /// Judges the point (x, y) against the segments, handing this observer
    /// the segments it asks for and the box: the observer brings the loop that
    /// feeds it, so that an executable that observes nothing compiles none.
    virtual PointJudgement judge(double x, double y, const std::int32_t* segments, std::int32_t count) = 0;
};
