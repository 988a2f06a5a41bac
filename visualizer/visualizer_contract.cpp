/*
 * Sets up a run that judges the team's output and leaves a picture of the verdict. The help table
 * supplies both the help text and the usage error, so the two agree. Registration checks the call
 * first, then gives the shared contract its picture path, and binds the judged files last.
 */
#include "visualizer/visualizer_contract.h"

#include "harness/bind_files.h"
#include "harness/files_apart.h"
#include "harness/help_and_version.h"
#include "platform/system_calls.h"
#include "verdict/verdict.h"

#include <string>

PictureContract visualizerContract({false, visualizerFailed, FailedWrite::leaveNone});

namespace {

constexpr ExitHelp visualizerExits[] = {
    {0, "the picture is written, whatever the verdict"},
    {visualizerFailed,
     "a bad call, a missing feedback folder, a closed standard input or a\n"
     "picture that cannot be written (the reason on standard error)"},
};

}  // namespace

const CommandHelp visualizerHelp = {
    "checker-visualizer",
    "input answer feedback_dir [args] < team_output",
    "BAPCtools' output visualizer: judges the team's output, read from standard\n"
    "input, exactly as checker does, and writes the picture of the verdict, with\n"
    "the answer's exact region shaded, to feedback_dir/judgeimage.svg. It writes\n"
    "nothing else; input is not read, and the arguments after feedback_dir are\n"
    "ignored.\n",
    {},
    nullptr,
    visualizerExits,
    "docs/answer-validator.md, section \"With BAPCtools\"",
};

void registerVisualizerCmd(int argc, char* argv[]) {
    answerHelpOrVersion(argc, argv, visualizerHelp);
    // The count includes the program name, so three arguments make 4; this must precede the reads
    // of argv[3] below.
    if (argc < 4) quit(resultFail, usageLine(visualizerHelp));
    if (!isFolder(argv[3])) quit(resultFail, std::string("Feedback folder not found: \"") + argv[3] + "\"");
    // With descriptor 0 closed, the next file opened would take its place and
    // be judged as the team's output.
    if (!standardInputIsOpen()) quit(resultFail, "Standard input, the team's output, is closed");
    const std::string folder = argv[3];
    // Both "out" and "out/" give "out/judgeimage.svg".
    const std::string picture = folder + (folder.back() == '/' ? "" : "/") + "judgeimage.svg";
    // Refuses a picture path that is also the input or answer file, such as an answer named
    // judgeimage.svg inside the feedback folder.
    if (const auto twice = writtenOverJudgedFile(argv[1], nullptr, argv[2], {{"the picture", picture.c_str()}})) {
        quit(resultFail, *twice);
    }
    visualizerContract.usePicturePath(picture);
    // The null stands where a team output path would go, as that output comes from standard input.
    bindFiles(argv[1], nullptr, argv[2]);
}
