#include "checker/judge_with.h"

#include "checker/answer_check.h"
#include "verdict/contract_run.h"
#include "verdict/verdict.h"

void judgeWith(VerdictContract& contract, RegisterCommandLine registerCmd, int argc, char* argv[]) {
    runUnderContract(
        contract,
        [&] {
            registerCmd(argc, argv);
            checkAnswer();
        },
        [](const char* message) { quit(resultFail, message); });
}
