// The output-visualizer contract of the problem package format that BAPCtools
// runs after each judged run, called as visualizerHelp's usage line names.
// It judges the test exactly as checker does and writes
// feedback_dir/judgeimage.svg, checker-picture's picture of the verdict with
// the exact region of the answer shaded, through checker-picture's own
// contract. It exits 0 when the picture was written, whatever the verdict,
// and 1 with the reason on standard error otherwise. Nothing else is written:
// no judgemessage.txt, nothing on standard output, nothing outside the
// feedback folder.
#pragma once

#include "picture_checker/picture_contract.h"

constexpr int visualizerFailed = 1;

extern PictureContract visualizerContract;

/// checker-visualizer's command line: the help, the usage line and the exit
/// statuses.
extern const CommandHelp visualizerHelp;

/// Checks the call that visualizerHelp's usage line names, with the team's
/// output on standard input, and binds inf, ouf and ans to the three. The arguments
/// after the folder are the package's own and change nothing. A bad call
/// ends the run with the reason on standard error.
[[gnu::cold]] void registerVisualizerCmd(int argc, char* argv[]);
