// How one fuzzing input becomes a judging run: its first byte chooses the
// command line, the next two give the length of the output file, the output's
// bytes follow and the answer file's bytes are the rest.
#pragma once

#include <string>
#include <vector>

struct FuzzCase {
    enum Report { none = 0, plain = 1, xmlLower = 2, xmlUpper = 3 };

    Report report = none;
    bool answerMissing = false;
    bool outputMissing = false;
    bool reportUnwritable = false;  // the report path lies in a folder that does not exist
    bool emptyReportName = false;
    std::string output;
    std::string answer;

    static FuzzCase decode(const std::string& input);
    std::string encode() const;

    /// The arguments after the program's path, with the files named as in writeFiles.
    std::vector<std::string> arguments() const;
    /// The report path named on the command line, or "" when none is written.
    std::string reportPath() const;
    /// Writes the three files (those not missing) into `folder`.
    void writeFiles(const std::string& folder) const;
};
