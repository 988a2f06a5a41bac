// The output-validator contract of the problem package format that ICPC-style
// judging systems speak: exit 42 for accepted and 43 for a wrong answer (a
// presentation error too, as these systems have no such verdict), the verdict
// and the point's figures in judgemessage.txt, a picture of a judged point in
// judgeimage.svg, and every fault of the jury's
// files or of the call as a judge error: another exit status, the reason in
// judgeerror.txt, or on standard error while there is no folder to write to.
// Nothing else is written, on the console or outside the feedback folder.
#pragma once

#include "picture/verdict_picture.h"
#include "verdict/verdict_contract.h"

#include <optional>
#include <string>

// The judging system shows these files to its judges; a contestant who wrote a
// first line of hundreds of MB must not make them that big.
constexpr std::size_t feedbackFileLimit = 64 * 1024;

class IcpcContract : public VerdictContract {
public:
    /// From now on the verdict goes into this folder, which exists.
    void useFeedbackFolder(const std::string& folder);
    /// The path of a file in the feedback folder.
    std::string feedbackPath(const std::string& name) const;

    SegmentObserver* segmentObserver(double x, double y) override { return picture_.observerFor(x, y); }
    void notePoint(const PointJudgement& judgement) override;
    [[noreturn]] void tell(int result, const std::string& message) override;

private:
    [[noreturn]] void judgeError(const std::string& reason);

    std::string folder_;
    std::optional<PointJudgement> judgement_;  // once the point was judged
    PictureOfJudging picture_;
};

extern IcpcContract icpcContract;

/// Checks the call `input answer feedback_dir [flags...]`, with the team's
/// output on standard input, and binds inf, ouf and ans to the three. A bad
/// call ends the run as a judge error.
void registerIcpcCmd(int argc, char* argv[]);
