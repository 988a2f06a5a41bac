// The verdict as text for the contracts that tell it somewhere else than the
// console: the console's line, bounded, and the figures of a judged point.
#pragma once

#include "verdict/verdict_contract.h"

#include <cstddef>
#include <string>

/// The console prefix and the message, cut so that with its line feed it
/// takes at most `limit` bytes.
std::string boundedVerdictLine(int result, const std::string& message, std::size_t limit);

/// The largest signed distance, the segment that gives it and how many segments
/// the point lies beyond the tolerance of, one line each.
std::string pointFigures(const PointJudgement& judgement);

/// Writes `text` to a new or emptied file; false when it could not be written.
bool writeWholeFile(const std::string& path, const std::string& text);
