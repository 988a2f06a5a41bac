#include "checker/answer_check.h"
#include "harness/command_line.h"
#include "verdict/verdict.h"

#include <new>

int main(int argc, char* argv[]) {
    try {
        registerKorvaneCmd(argc, argv);
        checkAnswer();
    } catch (const std::bad_alloc&) {
        // A line or token too long for the memory the judge allows is a fault of
        // the judging set-up, never a crash.
        quit(resultFail, "Not enough memory to read the files");
    }
}
