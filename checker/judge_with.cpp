#include "checker/judge_with.h"

#include "checker/answer_check.h"
#include "stream/system_calls.h"
#include "verdict/verdict.h"

#include <new>

void judgeWith(VerdictContract& contract, RegisterCommandLine registerCmd, int argc, char* argv[]) {
    verdictContract = &contract;
    useBinaryStandardStreams();
    try {
        registerCmd(argc, argv);
        checkAnswer();
    } catch (const std::bad_alloc&) {
        // A line or token too long for the memory the judge allows is a fault of
        // the judging set-up, never a crash.
        quit(resultFail, "Not enough memory to read the files");
    }
}
