#include "dmoj/dmoj_contract.h"

#include "harness/bind_files.h"
#include "verdict/bounded_text.h"
#include "verdict/result_codes.h"
#include "verdict/verdict.h"

#include <cstdio>

DmojContract dmojContract;

void DmojContract::tell(int result, const std::string& message) {
    // The feedback is shown on a results page.
    if (!message.empty()) std::fputs(boundedLine(message).c_str(), stdout);
    endRun(resultRow(result).dmojStatus);
}

void registerDmojCmd(int argc, char* argv[]) {
    if (argc != 4) quit(resultFail, "Usage: checker-dmoj input output answer");
    bindFiles(argv[1], argv[2], argv[3]);
}
