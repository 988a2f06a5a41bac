// Prints the judging call of each executable of CMake's list that judges an
// output, for the shell tests that run them all: a line each, the name, then
// "<" and the file standard input reads or "-" for none, then the arguments.
#include "tests/support/executable_calls.h"

#include <cstdio>

int main() {
    for (const std::string& name : executableNames()) {
        const std::optional<JudgingCall> call = judgingCall(name);
        if (!call) continue;
        std::printf("%s %s", name.c_str(), call->outputOnStandardInput ? "output.txt" : "-");
        for (const std::string& arg : call->args) std::printf(" %s", arg.c_str());
        std::printf("\n");
    }
}
