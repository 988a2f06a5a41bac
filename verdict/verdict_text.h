// The verdict as text for the contracts that tell it somewhere else than the
// console: where the first lines part, and the figures of a judged point.
#pragma once

#include "verdict/verdict_contract.h"

#include <string>

/// Where two first lines that differ part, as one line: the byte offset of
/// their first difference (from 0) and up to 40 bytes of each around it, in
/// the UTF-8 form. A quote of the whole lines may be cut, or end at a zero
/// byte, long before the difference; this line never is.
std::string firstLineDifference(const std::string& expected, const std::string& found);

/// The largest signed distance, the segment that gives it and how many segments
/// the point lies beyond the tolerance of, one line each.
std::string pointFigures(const PointJudgement& judgement);
