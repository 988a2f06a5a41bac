// A picture of a jury's answer: the picture of a verdict on the shown point
// (the witness, or a near miss), with the exact region, clipped to the view,
// shaded under the segments, and whether the answer is valid as its title.
#pragma once

#include "answer/answer_report.h"
#include "region/emptying_segments.h"

#include <cstdint>
#include <optional>
#include <string>

/// `region` is the segments' region when it is still held, or null: the
/// picture then decides it again. `emptying` names, of an empty region, the
/// segments that alone leave no point, drawn strong.
std::string drawAnswerPicture(const AnswerReport& report, const std::int32_t* segments, std::int32_t count,
                              std::optional<PlanePoint> point, const Region* region,
                              const EmptyingSegments& emptying = {});
