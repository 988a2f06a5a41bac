#include "dmoj/dmoj_contract.h"

#include "harness/bind_files.h"
#include "verdict/bounded_text.h"
#include "verdict/result_codes.h"
#include "verdict/text_escape.h"
#include "verdict/verdict.h"

#include <cstdio>

DmojContract dmojContract;

void DmojContract::tell(int result, const std::string& message) {
    // DMOJ decodes standard output as strict UTF-8 before it reads the exit
    // status: one stray byte would turn any verdict into a wrong answer. Its
    // results page shows the feedback.
    const std::string feedback = boundedText(message, contractTextLimit - 1, TextForm::utf8);
    if (!feedback.empty()) std::printf("%s\n", feedback.c_str());
    endRun(resultRow(result).dmojStatus);
}

void registerDmojCmd(int argc, char* argv[]) {
    if (argc != 4) quit(resultFail, "Usage: checker-dmoj input output answer");
    bindFiles(argv[1], argv[2], argv[3]);
}
