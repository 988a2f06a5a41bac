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
// Bytes too many to keep as a file, long repeats, stand in the case file
// instead, as words (tests/support/case_words.h).
#pragma once

#include "tests/support/checker_case.h"

#include <optional>
#include <string>

/// The row of a case folder; nullopt, with `error` set, for a folder that
/// holds anything this reader does not know.
std::optional<CheckerCase> readCaseFolder(const std::string& folder, std::string& error);

/// The row as a case folder, created or replaced.
void writeCaseFolder(const CheckerCase& row, const std::string& folder);

/// The suite's file in its folder: the name of the test its cases run as.
void writeSuiteFile(const std::string& suiteFolder, const std::string& testName);

/// The test name of a suite's folder; nullopt, with `error` set, when its file is missing or wrong.
std::optional<std::string> readSuiteFile(const std::string& suiteFolder, std::string& error);
