// checker's command line, as a bad call's message and the help text both show
// it. Its contract fixes both texts, so of its table checker's help takes the
// usage alone.
#pragma once

#include "harness/command_help.h"

constexpr char usageHead[] = "Program must be run with the following arguments: ";

constexpr CommandHelp checkerHelp = {
    "checker",
    "<input-file> <output-file> <answer-file> [<report-file> [<-appes>]]",
    "",
    {},
    nullptr,
    {},
    "docs/contract.md, section \"The command line\"",
};
