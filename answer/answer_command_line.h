// The call of checker-answer: ANSWER [--output OUT] [--segments FILE]
// [--picture PIC.svg] [--strict] [--layout], options in any order, each at most once.
#pragma once

#include "answer/answer_validation.h"

/// Binds ans to ANSWER and inf to the segments' file; a bad call, or a file
/// that cannot be opened, ends the run as a bad call.
ValidationOptions registerAnswerCmd(AnswerContract& contract, int argc, char* argv[]);

/// The contract of checker-answer: exit 0 valid, 1 invalid, 2 bad call.
extern AnswerContract answerContract;
