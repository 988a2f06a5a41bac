#include "cms/cms_contract.h"

#include "harness/bind_files.h"
#include "harness/help_and_version.h"
#include "verdict/bounded_text.h"
#include "verdict/result_codes.h"
#include "verdict/verdict.h"

#include <cstdio>

namespace {

// CMS reads any status but 0 as an evaluation failure, with nothing scored:
// the verdict is the score it prints.
constexpr ExitStatuses cmsStatuses = {0, 0, 0, 1};

// CMS shows its admins the lines of standard error that start so, and fails the
// evaluation when one holds a control character or any byte of 0x80 to 0xBF,
// and when standard error is not UTF-8 at all: only printable ASCII is safe.
constexpr char adminPrefix[] = "ADMIN_MESSAGE: ";

constexpr ExitHelp cmsExits[] = {
    {resultOk, "judged (the score says how)"},
    {resultFail,
     "fail: the jury's files or the call are at fault, so the evaluation\n"
     "fails instead of scoring the contestant"},
};

}  // namespace

const CommandHelp cmsHelp = {
    "checker-cms",
    "input correct_output contestant_output",
    "The checker of a CMS Batch or OutputOnly task. Judges the contestant's\n"
    "output against the correct output, the jury's answer; prints the score,\n"
    "1.0 or 0.0, on standard output, and translate:success or translate:wrong\n"
    "and an ADMIN_MESSAGE line on standard error. The input is not read.\n",
    {},
    [](int result) { return cmsStatuses.of(result); },
    cmsExits,
    "docs/judging-systems.md, section \"CMS\"",
};

namespace {

[[noreturn]] void tellCms(int result, const std::string& message) {
    const std::string line = boundedVerdictLine(result, message, contractTextLimit, TextForm::printableAscii);
    if (result != resultFail) {
        std::fputs(result == resultOk ? "1.0\n" : "0.0\n", stdout);
        std::fputs(result == resultOk ? "translate:success\n" : "translate:wrong\n", stderr);
        std::fputs(adminPrefix, stderr);
    }
    std::fputs(line.c_str(), stderr);
    endRun(cmsStatuses.of(result), cmsStatuses.of(resultFail), "Can not write the score to standard output");
}

}  // namespace

VerdictOnlyContract cmsContract(tellCms);

void registerCmsCmd(int argc, char* argv[]) {
    answerHelpOrVersion(argc, argv, cmsHelp);
    if (argc != 4) quit(resultFail, usageLine(cmsHelp));
    bindFiles(argv[1], argv[3], argv[2]);
}
