/*
 * Ends the process with a drawn verdict: tell draws what the judging noted in pictureContract, and
 * registerPictureCmd supplies the path it writes to.
 */
#include "picture/picture_contract.h"

#include "harness/globals.h"
#include "verdict/result_codes.h"
#include "verdict/verdict.h"
#include "verdict/verdict_text.h"

#include <cstdio>
#include <cstdlib>

PictureContract pictureContract;

void PictureContract::tell(int result, const std::string& message) {
    closeStreams();
    // No path is known yet, as after a bad call, so the message itself is the reason given.
    if (path_.empty()) {
        std::fprintf(stderr, "%s\n", message.c_str());
        std::exit(pictureNotWritten);
    }
    if (!writeWholeFile(path_, picture_.draw(result, judgement_ ? &*judgement_ : nullptr))) {
        std::fprintf(stderr, "Can not write the picture to \"%s\"\n", path_.c_str());
        std::exit(pictureNotWritten);
    }
    // Printed only once the picture is written, so a failed write leaves no verdict here.
    std::fputs(consolePrefix(result), stdout);
    std::fputs(message.c_str(), stdout);
    std::fputs("\n", stdout);
    std::exit(0);
}

void registerPictureCmd(int argc, char* argv[]) {
    if (argc != 5) quit(resultFail, "Usage: checker-picture INPUT OUTPUT ANSWER PICTURE.svg");
    pictureContract.usePicturePath(argv[4]);
    inf.init(argv[1], modeInput);
    ouf.init(argv[2], modeOutput);
    ans.init(argv[3], modeAnswer);
}
