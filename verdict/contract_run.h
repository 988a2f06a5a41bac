// The frame of every executable's run, the checkers' and the answer
// validators' alike: the contract tells the verdict from the first step on,
// and a line or token too long for the memory the judge allows is a fault of
// the judging set-up, never a crash; so is a file written past the file size
// limit, which fails as any write does. The standard streams carry bytes, as
// they do on Linux, wherever the executable runs.
#pragma once

#include "platform/system_calls.h"
#include "verdict/verdict_contract.h"
#include "verdict/verdict_routine.h"

#include <cstdlib>
#include <new>

constexpr char notEnoughMemory[] = "Not enough memory to read the files";

/// Makes `contract` the running one and calls `run`; an allocation that fails
/// calls `outOfMemory` with notEnoughMemory. Both end the process.
template <typename Run, typename OutOfMemory>
[[noreturn]] void runUnderContract(VerdictContract& contract, Run run, OutOfMemory outOfMemory) {
    installContract(contract);
    useBinaryStandardStreams();
    ignoreFileSizeSignal();
    try {
        run();
    } catch (const std::bad_alloc&) {
        outOfMemory(notEnoughMemory);
    }
    std::abort();
}
