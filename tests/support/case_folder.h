// A row of the end-to-end tests as a folder of files, which a jury reads and
// writes without C++ (docs/testing.md#end-to-end-cases):
//
//   case      what to run and how, a keyword a line (run, args, exit, ...)
//   given/    the files of the run's folder, written before it
//   stdin     the bytes of standard input, for "stdin pipe"
//   stdout    what the run must print, byte for byte (absent: nothing)
//   stderr    what it must print on standard error (absent: nothing)
//   left/     files the run must leave, byte for byte
//
// A suite may be a table instead: each folder a row, its given/ shared by
// one folder per column of the suite, which holds the rest of a case folder.
//
// Bytes too many to keep as a file, long repeats, stand in the case file
// instead, as words (tests/support/case_words.h).
#pragma once

#include "tests/support/checker_case.h"

#include <optional>
#include <string>
#include <vector>

/// The row of a case folder; nullopt, with `error` set, for a folder that
/// holds anything this reader does not know.
std::optional<CheckerCase> readCaseFolder(const std::string& folder, std::string& error);

/// A table's case: the column's folder of the row (its case file and what the
/// run must end with), run with the row's given/, which its columns share.
std::optional<CheckerCase> readTableCase(const std::string& rowFolder, const std::string& column,
                                         std::string& error);

/// What is wrong with a table's row, which holds given/ and one folder for each
/// of the suite's columns, nothing else; nullopt for a row that holds them.
std::optional<std::string> tableRowFault(const std::string& rowFolder, const std::vector<std::string>& columns);

/// The row as a case folder, created or replaced.
void writeCaseFolder(const CheckerCase& row, const std::string& folder);

/// The suite's file in its folder: the name of the test its cases run as.
void writeSuiteFile(const std::string& suiteFolder, const std::string& testName);

/// The test name of a suite's folder; nullopt, with `error` set, when its file is missing or wrong.
std::optional<std::string> readSuiteFile(const std::string& suiteFolder, std::string& error);

/// The columns of a suite that is a table ("columns NAME..." in its file),
/// each row of which runs once in each column; none for a suite of cases.
std::vector<std::string> readSuiteColumns(const std::string& suiteFolder);
