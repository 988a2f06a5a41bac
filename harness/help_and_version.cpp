/*
 * Looks at argv[1] alone and leaves through std::exit, which flushes standard output; a call
 * without arguments returns before argv[1] is read.
 */
#include "harness/help_and_version.h"

#include "harness/version.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

void answerHelpOrVersion(int argc, char* argv[], const CommandHelp& help) {
    if (argc < 2) return;
    if (std::strcmp(argv[1], "--help") == 0) {
        std::fputs(helpText(help).c_str(), stdout);
        std::exit(0);
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s (KORVANE checker) %s\n", help.name, checkerVersion);
        std::exit(0);
    }
}
