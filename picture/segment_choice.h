// Which segments a picture of a verdict shows: every segment the point fails
// first, the worst first, up to the cap, then those nearest to the point. The
// segment that gives the largest signed distance is always among them.
#pragma once

#include "verdict/verdict_contract.h"

#include <cstdint>
#include <queue>
#include <utility>
#include <vector>

/// At most this many segments are drawn, so the picture of any test stays small.
constexpr std::size_t pictureSegmentLimit = 2000;

struct ChosenSegment {
    std::int32_t index;  // counted from 0, in file order
    double distance;     // the signed distance, as the judging computed it
    bool fails;          // the point lies at least the tolerance to its right
};

/// Chooses as the judging goes over the segments, from the signed distance the
/// judging computed for each: the distance to a segment is never below the
/// distance to its line, so only segments whose line passes near the point
/// cost a distance of their own.
class SegmentChooser : public SegmentObserver {
public:
    void begin(double x, double y, std::size_t limit = pictureSegmentLimit);
    bool begun() const { return begun_; }
    void observe(std::int32_t index, const std::int32_t* segment, double distance) override;
    /// The chosen segments, once every segment has been observed.
    std::vector<ChosenSegment> finish(const PointJudgement& judgement);

private:
    bool begun_ = false;
    double x_ = 0;
    double y_ = 0;
    std::size_t limit_ = pictureSegmentLimit;
    std::vector<ChosenSegment> failing_;
    // The nearest of the others, kept as a heap whose top is the farthest kept.
    std::priority_queue<std::pair<double, std::int32_t>> nearest_;
};

/// The same choice, going over the judgement's segments itself.
std::vector<ChosenSegment> chooseSegments(const PointJudgement& judgement, std::size_t limit = pictureSegmentLimit);
