// One run of the built checker as a row of a table: the files of a fresh
// folder, the arguments, and everything the run must leave behind, byte for byte.
#pragma once

#include <map>
#include <optional>
#include "tests/support/run_process.h"
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <vector>

struct CheckerCase {
    std::string what;
    std::map<std::string, std::string> files;  // written into the folder before the run
    std::vector<std::string> args;              // after the program's path, relative to the folder
    int status = 0;
    std::string out;
    std::string err;
    // A report file to look at after the run: its bytes, or nullopt when it must not exist.
    std::string reportName;
    std::optional<std::string> report;
    // How many times the run may open each of these files of the folder.
    std::map<std::string, int> opens;
    rlim_t fileSizeLimit = 0;
    std::string executable = "checker";
    ProcessOptions::Input input = ProcessOptions::Input::devNull;
    std::string inputText;  // see ProcessOptions
    bool outputToFullDisk = false;  // see ProcessOptions
    // Every file of the folder after the run, when set: those written before it
    // and those the run must leave, with their bytes (nullopt: any bytes).
    // Nothing else may appear.
    std::optional<std::map<std::string, std::optional<std::string>>> filesAfter;
    // Symbolic links made in the folder (name, target), and files of it whose
    // read permission is taken away, so that they exist but cannot be opened.
    std::map<std::string, std::string> links;
    std::map<std::string, std::string> hardLinks;
    std::vector<std::string> unreadable;
    std::map<std::string, std::optional<std::string>> environment;  // see ProcessOptions
    // Why the row cannot be run against the Windows build under Wine; empty
    // for every row that can.
    std::string notOnWindows;

    CheckerCase withErr(std::string text) const;
    CheckerCase withReport(std::string name, std::string bytes) const;
    CheckerCase withNoReport(std::string name) const;
    CheckerCase withOpens(std::map<std::string, int> counts) const;
    CheckerCase withFileSizeLimit(rlim_t bytes) const;
    CheckerCase on(std::string executableName) const;
    CheckerCase withInput(ProcessOptions::Input kind, std::string text = "") const;
    /// Standard output on a full disk, where every write fails.
    CheckerCase withOutputToFullDisk() const;
    CheckerCase withLink(std::string name, std::string target) const;
    /// A second name of a file of the folder.
    CheckerCase withHardLink(std::string name, std::string target) const;
    /// The variable set to `value` for the run, or unset (nullopt).
    CheckerCase withEnvironment(std::string name, std::optional<std::string> value) const;
    /// Skipped where the tests run as root, whom no permission stops.
    CheckerCase withoutReadPermission(std::string name) const;
    /// Skipped against the Windows build (CHECKER_ON_WINDOWS set), for the reason given.
    CheckerCase leftOutOnWindows(std::string why) const;
    /// The files the run leaves beside those it was given, or in their place.
    CheckerCase leaving(std::map<std::string, std::optional<std::string>> written) const;
    /// Files it was given that the run must remove.
    CheckerCase removing(std::vector<std::string> names) const;
};

/// A row: the files of the folder, the arguments, the exit status and standard output.
CheckerCase run(std::string what, std::map<std::string, std::string> files, std::vector<std::string> args, int status,
                std::string out);

/// The usual three files' names, for the args of a row.
std::vector<std::string> testFiles(std::vector<std::string> extra = {});

/// Runs the row against the checker in a fresh folder and checks all it names.
void expectCheckerCase(const CheckerCase& row);

inline std::ostream& operator<<(std::ostream& out, const CheckerCase& row) { return out << row.what; }
