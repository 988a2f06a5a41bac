#include "dmoj/dmoj_contract.h"

#include "harness/globals.h"
#include "verdict/result_codes.h"
#include "verdict/verdict.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The feedback is shown on a results page; a message that quotes 2 MiB of a
// contestant's line would only clutter it.
constexpr std::size_t feedbackLimit = 64 * 1024;

}  // namespace

DmojContract dmojContract;

void DmojContract::tell(int result, const std::string& message) {
    std::string feedback = message.substr(0, feedbackLimit - 1);
    if (!feedback.empty()) std::printf("%s\n", feedback.c_str());
    closeStreams();
    std::exit(resultRow(result).dmojStatus);
}

void registerDmojCmd(int argc, char* argv[]) {
    if (argc != 4) quit(resultFail, "Usage: checker-dmoj input output answer");
    inf.init(argv[1], modeInput);
    ouf.init(argv[2], modeOutput);
    ans.init(argv[3], modeAnswer);
}
