// The comparator contract of CMS: the score, 1.0 or 0.0, on standard output;
// on standard error "translate:success" or "translate:wrong" and, on a second
// line that CMS shows its admins only, "ADMIN_MESSAGE: " and the verdict as the
// console shows it, in printable ASCII. A fail exits non-zero with its message
// on standard error, so that CMS reports an evaluation failure instead of
// scoring the contestant; no contestant's bytes can cause one.
#pragma once

#include "harness/command_help.h"
#include "verdict/verdict_only_contract.h"

extern VerdictOnlyContract cmsContract;

/// checker-cms's command line: the help, the usage line and the exit statuses.
extern const CommandHelp cmsHelp;

/// Checks the call that cmsHelp's usage line names and binds inf, ouf and ans
/// to the input, the contestant's output and the correct output.
[[gnu::cold]] void registerCmsCmd(int argc, char* argv[]);
