// The verdicts a run can end with, and everything each contract writes for
// one: a single table, one row per final result.
#pragma once

constexpr int resultOk = 0;
constexpr int resultWrongAnswer = 1;
constexpr int resultPresentationError = 2;
constexpr int resultFail = 3;

/// The words that name a final result.
struct ResultRow {
    const char* consolePrefix;  // ends with a blank
    const char* xmlWord;        // the outcome of the XML report
    const char* pictureWord;    // the caption of a picture
};

/// The row of a final result, 0 to 3. Any other code is a fault of the
/// program itself, which ends at once rather than read past the table.
const ResultRow& resultRow(int result);

/// A contract's exit status for each final result. Each contract keeps its
/// own in its folder, so that a new contract edits nothing of this table.
struct ExitStatuses {
    int ok;
    int wrongAnswer;
    int presentationError;
    int fail;
    /// The status of a final result, which must be one, as resultRow's.
    int of(int result) const;
};

/// The console prefix of a final result, ending with a blank.
inline const char* consolePrefix(int result) { return resultRow(result).consolePrefix; }
