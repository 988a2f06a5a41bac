// The comparator contract of CMS: the score, 1.0 or 0.0, on standard output;
// on standard error "translate:success" or "translate:wrong" and, on a second
// line that CMS shows its admins only, "ADMIN_MESSAGE: " and the verdict as the
// console shows it, in printable ASCII. A fail exits non-zero with its message
// on standard error, so that CMS reports an evaluation failure instead of
// scoring the contestant; no contestant's bytes can cause one.
#pragma once

#include "harness/command_help.h"
#include "verdict/verdict_contract.h"

class CmsContract : public VerdictContract {
public:
    void notePoint(const PointJudgement&) override {}
    [[noreturn]] void tell(int result, const std::string& message) override;
};

extern CmsContract cmsContract;

/// checker-cms's command line: the help, the usage line and the exit statuses.
extern const CommandHelp cmsHelp;

/// Checks the call that cmsHelp's usage line names and binds inf, ouf and ans
/// to the input, the contestant's output and the correct output.
[[gnu::cold]] void registerCmsCmd(int argc, char* argv[]);
