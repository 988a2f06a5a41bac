// Which segments a picture of a verdict shows: every segment the point fails,
// the worst first, up to the cap, then those nearest to the point; the
// segment that gives the largest signed distance is always among them. Past
// the cap, one in so many of those not chosen shows the answer's shape.
// Whatever the test, the choosing keeps no more than it draws.
#pragma once

#include "verdict/verdict_contract.h"

#include <cmath>
#include <cstdint>
#include <queue>
#include <utility>
#include <vector>

/// At most this many segments are chosen, and this many more show the
/// answer's shape, so the picture of any test stays small.
constexpr std::size_t pictureSegmentLimit = 2000;
constexpr std::size_t pictureOutlineLimit = 500;

struct ChosenSegment {
    std::int32_t index;  // counted from 0, in file order
    double distance;     // the signed distance, as the judging computed it
    bool fails;          // the point lies at least the tolerance to its right
};

struct OutlineSegment {
    std::int32_t index;  // counted from 0, in file order
    bool fails;          // the point lies at least the tolerance to its right
};

struct SegmentChoice {
    std::vector<ChosenSegment> chosen;    // the failing, worst first, then the nearest
    std::vector<OutlineSegment> outline;  // one in `outlineStride` of the others, in file order
    std::int64_t outlineStride = 0;       // 0 when every segment was chosen
    PlaneBox bounds;                      // of every segment of the answer
};

/// Chooses as the judging goes over the segments, from the signed distance the
/// judging computed for each: the distance to a segment is never below the
/// distance to its line, so only segments whose line passes near the point
/// cost a distance of their own.
class SegmentChooser final : public SegmentObserver {
public:
    void begin(double x, double y, std::size_t limit = pictureSegmentLimit);
    bool begun() const { return begun_; }
    void observe(std::int32_t index, const std::int32_t* segment, double distance) override;
    void noteBox(const PlaneBox& box) override { bounds_ = box; }
    PointJudgement judge(double x, double y, const std::int32_t* segments, std::int32_t count) override;
    /// The choice, once every segment has been observed.
    SegmentChoice finish(const PointJudgement& judgement);

private:
    bool begun_ = false;
    double x_ = 0;
    double y_ = 0;
    std::size_t limit_ = pictureSegmentLimit;
    void keepWorstFailing();
    // Out of line, so that the common path of observe stays a few instructions.
    [[gnu::noinline]] void considerFailing(std::int32_t index, double distance);
    [[gnu::noinline]] void considerNearest(std::int32_t index, const std::int32_t* segment, double distance);

    // The worst of the failing: up to twice the cap, cut back to the cap when
    // full, so that a segment costs one comparison with the least bad kept
    // (failingAbove, once cut).
    std::vector<std::pair<double, std::int32_t>> failing_;
    // The nearest of the others, kept as a heap whose top is the farthest kept
    // (its squared distance is nearestWithin_, once the heap holds the cap).
    std::priority_queue<std::pair<double, std::int32_t>> nearest_;
    double nearestWithin_ = INFINITY;
    PlaneBox bounds_;
};

/// The same choice, going over the judgement's segments itself.
SegmentChoice chooseSegments(const PointJudgement& judgement, std::size_t limit = pictureSegmentLimit);
