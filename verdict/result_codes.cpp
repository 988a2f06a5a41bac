/*
 * Maps a final result code to its words by table index and to a contract's exit status by a
 * switch; both abort outside 0 to 3.
 */
#include "verdict/result_codes.h"

#include <cstdlib>

namespace {

// The result code is the index, so rows must stay in code order.
constexpr ResultRow resultTable[] = {
    {"ok ", "accepted", "accepted"},
    {"wrong answer ", "wrong-answer", "wrong answer"},
    {"wrong output format ", "presentation-error", "presentation error"},
    {"FAIL ", "fail", "fail"},
};

}  // namespace

const ResultRow& resultRow(int result) {
    if (result < resultOk || result > resultFail) std::abort();
    return resultTable[result];
}

int ExitStatuses::of(int result) const {
    switch (result) {
        case resultOk: return ok;
        case resultWrongAnswer: return wrongAnswer;
        case resultPresentationError: return presentationError;
        case resultFail: return fail;
        default: std::abort();
    }
}
