// The checker's own contract: one console line, or a report file (plain or one
// XML element) with the "See file" lines, and the exit statuses 0, 5, 4 and 6.
// The largest signed distance goes to standard error.
#pragma once

#include "verdict/verdict_contract.h"

class ConsoleContract : public VerdictContract {
public:
    void notePoint(const PointJudgement& judgement) override;
    [[noreturn]] void tell(int result, const std::string& message) override;
};

/// The contract of `checker`, and of every run until main picks another.
extern ConsoleContract consoleContract;
