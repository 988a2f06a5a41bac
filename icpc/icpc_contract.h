// The output-validator contract of the problem package format that ICPC-style
// judging systems speak: exit 42 for accepted and 43 for a wrong answer (a
// presentation error too, as these systems have no such verdict), the verdict,
// the point as read and its figures in judgemessage.txt, a picture of a judged point in
// judgeimage.svg, and every fault of the jury's
// files or of the call as a judge error: another exit status, the reason in
// judgeerror.txt, or on standard error while there is no folder to write to
// (as when a feedback file would be the input or the answer file).
// Nothing else is written, on the console or outside the feedback folder; a
// judgeimage.svg, judgemessage.txt or judgeerror.txt that this run does not
// write is removed.
#pragma once

#include "harness/command_help.h"
#include "picture/drawing_contract.h"

#include <string>

class IcpcContract : public DrawingContract {
public:
    /// From now on the verdict goes into this folder, which exists.
    void useFeedbackFolder(const std::string& folder);
    /// The path of a file in the feedback folder.
    std::string feedbackPath(const std::string& name) const;

    void noteFirstLines(const FirstLines& lines) override;
    void notePointRead(double x, double y) override;
    [[noreturn]] void tell(int result, const std::string& message) override;

private:
    [[noreturn]] void judgeError(const std::string& reason);
    /// Writes the picture of the judged point; false when it could not be written.
    bool writePicture(int finalResult);
    /// Removes a file of the feedback folder that an earlier run may have left.
    void removeStale(const char* name) const;
    /// A judge error on standard error when a feedback file is a file the run
    /// reads: asked before any is written or removed.
    void refuseFeedbackOverReadFiles();

    std::string folder_;
    std::string firstLines_;  // where the first lines differ, when they do
    std::string pointRead_;   // the point as read, once both coordinates are
    bool pictureWritten_ = false;
};

extern IcpcContract icpcContract;

/// The files of the feedback folder that a run writes or removes.
inline constexpr const char* feedbackFileNames[] = {"judgemessage.txt", "judgeimage.svg", "judgeerror.txt"};

/// The path of the file `name` in `folder`.
std::string pathInFolder(const std::string& folder, const std::string& name);

/// checker-icpc's command line: the help, the usage line, the flags and the
/// exit statuses.
extern const CommandHelp icpcHelp;

/// Checks the call that icpcHelp's usage line names, with the team's output
/// on standard input, and binds inf, ouf and ans to the three. A bad
/// call ends the run as a judge error.
[[gnu::cold]] void registerIcpcCmd(int argc, char* argv[]);
