#include "dmoj/dmoj_contract.h"

#include "harness/bind_files.h"
#include "harness/help_and_version.h"
#include "verdict/bounded_text.h"
#include "verdict/result_codes.h"
#include "verdict/text_escape.h"
#include "verdict/verdict.h"

#include <cstdio>

namespace {

// DMOJ's bridged checkers of type coci: each verdict its own status.
constexpr ExitStatuses dmojStatuses = {0, 1, 2, 3};

constexpr ExitHelp dmojExits[] = {
    {resultOk, "accepted"},
    {resultWrongAnswer, "wrong answer"},
    {resultPresentationError, "presentation error"},
    {resultFail, "fail: the jury's files or the call are at fault"},
};

}  // namespace

const CommandHelp dmojHelp = {
    "checker-dmoj",
    "input output answer",
    "The bridged checker of DMOJ (type coci). Judges the output against the\n"
    "answer and prints the message, as valid UTF-8, on standard output, which\n"
    "DMOJ shows as the feedback. The input is not read.\n",
    {},
    [](int result) { return dmojStatuses.of(result); },
    dmojExits,
    "docs/judging-systems.md, section \"DMOJ\"",
};

namespace {

[[noreturn]] void tellDmoj(int result, const std::string& message) {
    // DMOJ decodes standard output as strict UTF-8 before it reads the exit
    // status: one stray byte would turn any verdict into a wrong answer. Its
    // results page shows the feedback as it stands, so a line feed after it
    // would show too. The bound leaves out the byte that line feed once took,
    // so that a cut message stays what it was.
    const std::string feedback = boundedText(message, contractTextLimit - 1, TextForm::utf8);
    std::fputs(feedback.c_str(), stdout);
    endRun(dmojStatuses.of(result));
}

}  // namespace

VerdictOnlyContract dmojContract(tellDmoj);

void registerDmojCmd(int argc, char* argv[]) {
    answerHelpOrVersion(argc, argv, dmojHelp);
    if (argc != 4) quit(resultFail, usageLine(dmojHelp));
    // DMOJ hands every file over as a temporary copy of its own, gone once
    // the run ends: a fail names the file by its role, which the jury can find.
    bindFiles(argv[1], argv[2], argv[3], FileNames::roles);
}
