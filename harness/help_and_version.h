// "--help" and "--version" for every executable but checker, whose help text
// is its own. Only an exact first argument counts: no judging system passes
// either as the path of a real input, answer or feedback folder.
#pragma once

#include "harness/command_help.h"

/// When argv[1] is exactly "--help" or "--version", prints the help text of
/// `help` or the line "<name> (KORVANE checker) <version>" on standard output
/// and exits with 0; otherwise prints nothing and returns.
[[gnu::cold]] void answerHelpOrVersion(int argc, char* argv[], const CommandHelp& help);
