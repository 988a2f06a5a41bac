// The verdicts a run can end with, and everything each contract writes for
// one: a single table, one row per final result.
#pragma once

constexpr int resultOk = 0;
constexpr int resultWrongAnswer = 1;
constexpr int resultPresentationError = 2;
constexpr int resultFail = 3;

/// What the contracts write for a final result.
struct ResultRow {
    const char* consolePrefix;  // ends with a blank
    int exitStatus;             // checker's own
    const char* xmlWord;        // the outcome of the XML report
    const char* pictureWord;    // the caption of a picture
    int icpcStatus;             // 42 accepted, 43 wrong answer, otherwise a judge error
    int cmsStatus;              // non-zero: an evaluation failure, nothing scored
    int dmojStatus;
};

/// The row of a final result, 0 to 3. Any other code is a fault of the
/// program itself, which ends at once rather than read past the table.
const ResultRow& resultRow(int result);

/// The exit status of a final result: 0, 5, 4 and 6.
inline int resultExitCode(int result) { return resultRow(result).exitStatus; }

/// The console prefix of a final result, ending with a blank.
inline const char* consolePrefix(int result) { return resultRow(result).consolePrefix; }
