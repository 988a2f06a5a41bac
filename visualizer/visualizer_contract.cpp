#include "visualizer/visualizer_contract.h"

#include "harness/bind_files.h"
#include "stream/system_calls.h"
#include "verdict/verdict.h"

#include <string>

PictureContract visualizerContract({false, visualizerFailed});

namespace {

constexpr char visualizerUsage[] = "Usage: checker-visualizer input answer feedback_dir [args] < team_output";

}  // namespace

void registerVisualizerCmd(int argc, char* argv[]) {
    if (argc < 4) quit(resultFail, visualizerUsage);
    if (!isFolder(argv[3])) quit(resultFail, std::string("Feedback folder not found: \"") + argv[3] + "\"");
    // With descriptor 0 closed, the next file opened would take its place and
    // be judged as the team's output.
    if (!standardInputIsOpen()) quit(resultFail, "Standard input, the team's output, is closed");
    const std::string folder = argv[3];
    visualizerContract.usePicturePath(folder + (folder.back() == '/' ? "" : "/") + "judgeimage.svg");
    bindFiles(argv[1], nullptr, argv[2]);
}
