// The picture of an answer whose region is empty: the two or three segments
// that alone leave no point, each in a colour of its own with its allowed side
// (the left) shaded across the plot and its line drawn through it, so that the
// sides' overlaps show that no spot lies in all of them.
#pragma once

#include "picture/label_placement.h"
#include "picture/view_frame.h"
#include "verdict/verdict_contract.h"

#include <cstdint>
#include <string>
#include <vector>

/// At most this many segments are named: two or three leave no point.
constexpr int emptyingColours = 3;

/// The style of the named segments: "e0" to "e2" for a segment (its arrowhead
/// "ae0" to "ae2"), "es0" to "es2" for its side, "el0" to "el2" for its line,
/// "et0" to "et2" for its label.
std::string emptyingStyle();
/// The arrowheads of the named segments, for the picture's defs.
std::string emptyingArrowheads();

/// Shades the allowed side of each named segment within `plot` and draws its
/// line across it, under everything else.
void shadeAllowedSides(std::string& svg, const std::vector<std::int32_t>& named, const PointJudgement& judgement,
                       const ViewFrame& frame, const Box& plot);
