#include "picture_checker/picture_contract.h"

#include "harness/bind_files.h"
#include "picture/exact_region_shade.h"
#include "verdict/result_codes.h"
#include "verdict/verdict.h"
#include "verdict/whole_file.h"

#include <cstdio>
#include <optional>

PictureContract pictureContract;

void PictureContract::tell(int result, const std::string& message) {
    if (path_.empty()) {
        std::fprintf(stderr, "%s\n", message.c_str());
        endRun(pictureNotWritten);
    }
    // The exact region costs several times the judging: affordable here, not
    // in the feedback picture that checker-icpc draws on every judged test.
    std::optional<ExactRegionShade> region;
    if (const PointJudgement* j = judgement()) region.emplace(j->segments, j->segmentCount);
    if (!writeWholeFile(path_, picture(result, region ? &*region : nullptr))) {
        std::fprintf(stderr, "Can not write the picture to \"%s\"\n", path_.c_str());
        endRun(pictureNotWritten);
    }
    std::fputs(consolePrefix(result), stdout);
    std::fputs(message.c_str(), stdout);
    std::fputs("\n", stdout);
    endRun(0);
}

void registerPictureCmd(int argc, char* argv[]) {
    if (argc != 5) quit(resultFail, "Usage: checker-picture INPUT OUTPUT ANSWER PICTURE.svg");
    pictureContract.usePicturePath(argv[4]);
    bindFiles(argv[1], argv[2], argv[3]);
}
