#include "verdict/result_codes.h"

namespace {

struct ResultRow {
    const char* consolePrefix;
    int exitStatus;
};

constexpr ResultRow resultTable[] = {
    {"ok ", 0},
    {"wrong answer ", 5},
    {"wrong output format ", 4},
    {"FAIL ", 6},
    {"wrong output format ", 4},  // extra output: shown and ended as a presentation error
};

}  // namespace

int resultExitCode(int result) { return resultTable[result].exitStatus; }

const char* consolePrefix(int result) { return resultTable[result].consolePrefix; }
