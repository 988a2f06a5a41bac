#include "verdict/result_codes.h"

#include <cstdlib>

namespace {

constexpr ResultRow resultTable[] = {
    {"ok ", 0, "accepted", "accepted", 42, 0, 0},
    {"wrong answer ", 5, "wrong-answer", "wrong answer", 43, 0, 1},
    // The ICPC-style systems know no presentation error: it is a wrong answer there.
    {"wrong output format ", 4, "presentation-error", "presentation error", 43, 0, 2},
    {"FAIL ", 6, "fail", "fail", 1, 1, 3},
};

}  // namespace

const ResultRow& resultRow(int result) {
    if (result < resultOk || result > resultFail) std::abort();
    return resultTable[result];
}
