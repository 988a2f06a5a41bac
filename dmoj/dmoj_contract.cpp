#include "dmoj/dmoj_contract.h"

#include "harness/globals.h"
#include "verdict/result_codes.h"
#include "verdict/text_escape.h"
#include "verdict/verdict.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Indexed by the final code, 0 to 3.
constexpr int dmojExitStatus[] = {0, 1, 2, 3};

// The feedback is shown on a results page; a message that quotes 2 MiB of a
// contestant's line would only clutter it.
constexpr std::size_t feedbackLimit = 64 * 1024;

}  // namespace

DmojContract dmojContract;

void DmojContract::tell(int result, const std::string& message) {
    if (result == resultExtraOutput) result = resultPresentationError;
    // DMOJ decodes standard output as strict UTF-8 before it reads the exit
    // status: one stray byte would turn any verdict into a wrong answer.
    const std::string feedback = boundedText(message, feedbackLimit - 1, TextForm::utf8);
    if (!feedback.empty()) std::printf("%s\n", feedback.c_str());
    closeStreams();
    std::exit(dmojExitStatus[result]);
}

void registerDmojCmd(int argc, char* argv[]) {
    if (argc != 4) quit(resultFail, "Usage: checker-dmoj input output answer");
    inf.init(argv[1], modeInput);
    ouf.init(argv[2], modeOutput);
    ans.init(argv[3], modeAnswer);
}
