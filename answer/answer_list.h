// Many answers in one call: each judged as a call of it alone would judge it,
// one after another in one process, and told in one line each, then a line
// of the counts. A refusal ends the judging of its answer only, and every
// answer's memory is freed before the next is read.
#pragma once

#include "answer/answer_validation.h"

#include <string>
#include <vector>

/// Judges the answers at `paths` with `options`; with `inputs`, each X.ans
/// against the segments of the X.in beside it. Exits 2 when one could not be
/// judged, else 1 when one is invalid, else 0.
[[noreturn]] void validateAnswerList(AnswerContract& contract, const std::vector<std::string>& paths, bool inputs,
                                     const ValidationOptions& options);
