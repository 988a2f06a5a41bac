// checker-picture: judges a test exactly as checker does, prints the verdict
// as its console line, and writes a picture of the verdict with the exact
// region of the answer shaded. It exits 0 when
// the picture was written, whatever the verdict, and 2 with the reason on
// standard error when the call was bad or the picture could not be written.
// The package's output visualizer draws the same picture in another form of
// the same contract: no console line, and another status for the faults.
#pragma once

#include "harness/command_help.h"
#include "picture/drawing_contract.h"
#include "platform/whole_file_writer.h"

#include <string>

constexpr int pictureNotWritten = 2;

/// How a call of the contract tells what it did beside the picture.
struct PictureForm {
    bool consoleLine;     // the verdict's console line on standard output
    int notWrittenStatus;  // the exit status of a bad call or a picture not written
    // What a picture that cannot be written leaves: the jury's own file as it
    // was, or, for a feedback picture of this run's verdict, none.
    FailedWrite onFailedWrite;
};

class PictureContract : public DrawingContract {
public:
    explicit PictureContract(PictureForm form) : form_(form) {}
    void usePicturePath(const std::string& path) { path_ = path; }
    [[noreturn]] void tell(int result, const std::string& message) override;

private:
    PictureForm form_;
    std::string path_;
};

extern PictureContract pictureContract;

/// checker-picture's command line: the help, the usage line and the exit statuses.
extern const CommandHelp pictureHelp;

/// Checks the call that pictureHelp's usage line names and binds inf, ouf and ans.
[[gnu::cold]] void registerPictureCmd(int argc, char* argv[]);
