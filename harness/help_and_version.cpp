/*
 * Answers either flag and ends the process, so control returns only when argv[1] is neither.
 */
#include "harness/help_and_version.h"

#include "harness/standard_output.h"
#include "harness/version.h"

#include <cstdio>
#include <cstring>

void answerHelpOrVersion(int argc, char* argv[], const CommandHelp& help) {
    if (argc < 2) return;
    if (std::strcmp(argv[1], "--help") == 0) {
        std::fputs(helpText(help).c_str(), stdout);
        // With 0 as both statuses, lost output shows only on standard error.
        exitClosingOutput(0, 0, standardOutputLost);
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s (KORVANE checker) %s\n", help.name, checkerVersion);
        exitClosingOutput(0, 0, standardOutputLost);
    }
}
