// The answer-validator form of BAPCtools, called as answerIcpcHelp's usage
// line names: exit 42 for a valid answer and 43 for an invalid
// one, the report on standard output, and 1 with the reason on standard error
// for a bad call. The answer must be in the canonical layout unless the flag
// loose_layout is given; point_line=TEXT names a point answer's first line;
// segments_in_input says that the input file holds a count and the segments,
// and without it the input file is not read.
#pragma once

#include "answer/answer_validation.h"
#include "harness/command_help.h"

constexpr int answerIcpcValid = 42;
constexpr int answerIcpcInvalid = 43;
constexpr int answerIcpcBadCall = 1;

extern AnswerContract answerIcpcContract;

/// checker-answer-icpc's command line: the help, the usage line, the flags
/// and the exit statuses.
extern const CommandHelp answerIcpcHelp;

ValidationOptions registerAnswerIcpcCmd(AnswerContract& contract, int argc, char* argv[]);
