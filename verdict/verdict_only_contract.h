// A contract that tells the verdict alone, in one function of its system's
// words, and nothing of the judged point: CMS's and DMOJ's.
#pragma once

#include "verdict/verdict_contract.h"

#include <cstdlib>

class VerdictOnlyContract final : public VerdictContract {
public:
    /// Tells the final verdict and ends the process.
    using Tell = void (*)(int result, const std::string& message);
    explicit VerdictOnlyContract(Tell tell) : tell_(tell) {}

    void notePoint(const PointJudgement&) override {}
    [[noreturn]] void tell(int result, const std::string& message) override {
        tell_(result, message);
        std::abort();
    }

private:
    Tell tell_;
};
