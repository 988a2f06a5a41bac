// The verdict as text for the contracts that tell it somewhere else than the
// console: the figures of a judged point, and a file written whole.
#pragma once

#include "verdict/verdict_contract.h"

#include <string>

/// The largest signed distance, the segment that gives it and how many segments
/// the point lies beyond the tolerance of, one line each.
std::string pointFigures(const PointJudgement& judgement);

/// Writes `text` to a new or emptied file; false when it could not be written.
bool writeWholeFile(const std::string& path, const std::string& text);
