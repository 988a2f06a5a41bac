#include "cms/cms_contract.h"

#include "harness/globals.h"
#include "verdict/result_codes.h"
#include "verdict/verdict.h"
#include "verdict/verdict_text.h"

#include <cstdio>
#include <cstdlib>

namespace {

// CMS stores what a comparator writes; the message can quote 2 MiB of a
// contestant's line, which no one reads.
constexpr std::size_t messageLimit = 64 * 1024;

// CMS shows its admins the lines of standard error that start so, and fails the
// evaluation when one holds a control character or any byte of 0x80 to 0xBF,
// and when standard error is not UTF-8 at all: only printable ASCII is safe.
constexpr char adminPrefix[] = "ADMIN_MESSAGE: ";

}  // namespace

CmsContract cmsContract;

void CmsContract::tell(int result, const std::string& message) {
    const std::string line = boundedVerdictLine(result, message, messageLimit, TextForm::printableAscii);
    closeStreams();
    if (result == resultFail) {
        std::fputs(line.c_str(), stderr);
        std::exit(cmsEvaluationFailed);
    }
    std::fputs(result == resultOk ? "1.0\n" : "0.0\n", stdout);
    std::fputs(result == resultOk ? "translate:success\n" : "translate:wrong\n", stderr);
    std::fputs(adminPrefix, stderr);
    std::fputs(line.c_str(), stderr);
    std::exit(0);
}

void registerCmsCmd(int argc, char* argv[]) {
    if (argc != 4) quit(resultFail, "Usage: checker-cms input correct_output contestant_output");
    inf.init(argv[1], modeInput);
    ouf.init(argv[3], modeOutput);
    ans.init(argv[2], modeAnswer);
}
