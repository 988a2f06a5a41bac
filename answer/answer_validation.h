// The judging of a jury's answer: read as the checker reads it, its region
// decided exactly, a witness found and judged by the checker's own code, and
// the report told through the validator's contract. Never returns.
#pragma once

#include "answer/answer_contract.h"

#include <optional>
#include <string>

struct ValidationOptions {
    bool strict = false;        // a degenerate region makes a point answer invalid
    bool segmentsFile = false;  // inf holds a count and the segments
    bool layout = false;        // the answer must be in the canonical layout
    std::optional<std::string> pointLine;  // a point answer's only first line
};

/// Checks the call, binds ans (and inf when segments come from a file) and
/// tells the contract where its outputs go; a bad call ends the run there.
using RegisterAnswerCall = ValidationOptions (*)(AnswerContract& contract, int argc, char* argv[]);

[[noreturn]] void validateAnswerWith(AnswerContract& contract, RegisterAnswerCall registerCall, int argc, char* argv[]);

[[noreturn]] void validateAnswer(AnswerContract& contract, const ValidationOptions& options);
