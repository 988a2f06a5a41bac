#include "verdict/console_contract.h"

#include "harness/globals.h"
#include "verdict/report_file.h"
#include "verdict/result_codes.h"

#include <cstdio>
#include <cstdlib>

void InStream::quitscr(const char* text) {
    if (resultName.empty()) std::fputs(text, stdout);
}

void ConsoleContract::notePoint(const PointJudgement& judgement) {
    std::fprintf(stderr, "%0.10lf\n", judgement.farthest);
}

// A report file that cannot be written turns the verdict into a fail; nothing
// has reached standard output before that, so the fail is told in full.
void ConsoleContract::tell(int result, const std::string& verdictMessage) {
    std::string message = verdictMessage;
    bool reportTried = false;
    for (;;) {
        InStream::quitscr(consolePrefix(result));
        if (!resultName.empty() && !reportTried) {
            // One attempt only: the fail that follows must not try the same path again.
            reportTried = true;
            if (!writeReport(result, message)) {
                result = resultFail;
                message = "Can not write to Result file";
                continue;
            }
        }
        InStream::quitscr(message.c_str());
        std::fputs("\n", stdout);
        if (!resultName.empty()) std::fputs("See file to check exit message\n", stdout);
        endRun(resultExitCode(result));
    }
}
