// The call of checker-answer, as answerHelp's usage line names it: options
// in any order, each at most once.
#pragma once

#include "answer/answer_validation.h"
#include "harness/command_help.h"

/// The exit statuses of checker-answer: valid, invalid, a bad call.
constexpr AnswerExits answerExits = {0, 1, 2};

/// checker-answer's command line: the help, the usage line, the options and
/// the exit statuses.
extern const CommandHelp answerHelp;

/// Binds ans to ANSWER and inf to the segments' file; a bad call, or a file
/// that cannot be opened, ends the run as a bad call.
ValidationOptions registerAnswerCmd(AnswerContract& contract, int argc, char* argv[]);

/// The contract of checker-answer, with answerExits.
extern AnswerContract answerContract;
