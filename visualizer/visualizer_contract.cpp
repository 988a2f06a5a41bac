#include "visualizer/visualizer_contract.h"

#include "answer/exact_region_shade.h"
#include "harness/bind_files.h"
#include "verdict/verdict.h"
#include "verdict/whole_file.h"

#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

VisualizerContract visualizerContract;

namespace {

constexpr char usage[] = "Usage: checker-visualizer input answer feedback_dir [args] < team_output";

bool isFolder(const char* path) {
    struct stat info;
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

void VisualizerContract::tell(int result, const std::string& message) {
    if (path_.empty()) {
        std::fprintf(stderr, "%s\n", message.c_str());
        endRun(visualizerFailed);
    }
    // Drawn once a run is judged, never on the judging's own path: the exact
    // region is affordable here, as in checker-picture.
    std::optional<ExactRegionShade> region;
    if (const PointJudgement* j = judgement()) region.emplace(j->segments, j->segmentCount);
    if (!writeWholeFile(path_, picture(result, region ? &*region : nullptr))) {
        std::fprintf(stderr, "Can not write the picture to \"%s\"\n", path_.c_str());
        endRun(visualizerFailed);
    }
    endRun(0);
}

void registerVisualizerCmd(int argc, char* argv[]) {
    if (argc < 4) quit(resultFail, usage);
    if (!isFolder(argv[3])) quit(resultFail, std::string("Feedback folder not found: \"") + argv[3] + "\"");
    // With descriptor 0 closed, the next file opened would take its place and
    // be judged as the team's output.
    if (fcntl(0, F_GETFD) == -1) quit(resultFail, "Standard input, the team's output, is closed");
    const std::string folder = argv[3];
    visualizerContract.usePicturePath(folder + (folder.back() == '/' ? "" : "/") + "judgeimage.svg");
    bindFiles(argv[1], nullptr, argv[2]);
}
