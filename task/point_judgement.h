// What the judging of a point found out, for the contracts that tell more
// than the verdict.
#pragma once

#include <cstddef>
#include <cstdint>

/// What the answer check found out about a judged point, beyond the message.
struct PointJudgement {
    double x = 0;
    double y = 0;
    double farthest = 0;                // the largest signed distance; -1e9 when no segment gives one
    std::int32_t farthestSegment = -1;  // counted from 0; -1 when no segment gives a distance
    double counted = 0;                 // the largest as the task counts it, from -1e9: never below that
    std::int64_t beyondTolerance = 0;   // segments the point lies at least the tolerance right of
    std::int32_t segmentCount = 0;
    const std::int32_t* segments = nullptr;  // x1 y1 x2 y2 for each segment, held to the end of the run
    bool accepted = false;

    /// The four coordinates of segment `i`, counted from 0.
    const std::int32_t* segment(std::int32_t i) const { return segments + 4 * static_cast<std::size_t>(i); }
};
