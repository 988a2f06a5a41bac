// Which segments a picture of a verdict shows: every segment the point fails
// first, the worst first, up to the cap, then those nearest to the point. The
// segment that gives the largest signed distance is always among them.
#pragma once

#include "verdict/verdict_contract.h"

#include <cstdint>
#include <vector>

/// At most this many segments are drawn, so the picture of any test stays small.
constexpr std::size_t pictureSegmentLimit = 2000;

struct ChosenSegment {
    std::int32_t index;  // counted from 0, in file order
    double distance;     // the signed distance, as the judging computed it
    bool fails;          // the point lies at least the tolerance to its right
};

std::vector<ChosenSegment> chooseSegments(const PointJudgement& judgement, std::size_t limit = pictureSegmentLimit);
