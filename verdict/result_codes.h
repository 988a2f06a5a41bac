// The verdicts a run can end with, and everything that is written for each:
// one table, read only by the verdict routine.
#pragma once

constexpr int resultOk = 0;
constexpr int resultWrongAnswer = 1;
constexpr int resultPresentationError = 2;
constexpr int resultFail = 3;
// Issued only by the verdict routine, when an accepted output has more in it.
constexpr int resultExtraOutput = 4;

/// The exit status of a final code (0 to 3): 0, 5, 4 and 6.
int resultExitCode(int result);

/// The console prefix of a code (0 to 4), each ending with a blank.
const char* consolePrefix(int result);
