// DMOJ's bridged checker of the coci type, called with its default arguments:
// exit 0 accepted, 1 wrong answer, 2 presentation error, 3 fail, and the
// message on standard output, which DMOJ shows as the feedback: valid UTF-8
// without control characters, cut only between characters.
#pragma once

#include "harness/command_help.h"
#include "verdict/verdict_only_contract.h"

extern VerdictOnlyContract dmojContract;

/// checker-dmoj's command line: the help, the usage line and the exit statuses.
extern const CommandHelp dmojHelp;

/// Checks the call that dmojHelp's usage line names and binds inf, ouf and
/// ans to its three files.
[[gnu::cold]] void registerDmojCmd(int argc, char* argv[]);
