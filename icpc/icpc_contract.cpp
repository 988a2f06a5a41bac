#include "icpc/icpc_contract.h"

#include "harness/globals.h"
#include "verdict/result_codes.h"
#include "verdict/verdict_text.h"

#include <cstdio>
#include <cstdlib>

IcpcContract icpcContract;

void IcpcContract::useFeedbackFolder(const std::string& folder) { folder_ = folder; }

std::string IcpcContract::feedbackPath(const std::string& name) const {
    const bool endsWithSlash = !folder_.empty() && folder_.back() == '/';
    return folder_ + (endsWithSlash ? "" : "/") + name;
}

void IcpcContract::notePoint(const PointJudgement& judgement) { judgement_ = judgement; }

void IcpcContract::tell(int result, const std::string& message) {
    if (result == resultFail) judgeError(message);
    const std::string figures = judgement_ ? pointFigures(*judgement_) : "";
    const std::string line = boundedVerdictLine(result, message, feedbackFileLimit - figures.size());
    if (!writeWholeFile(feedbackPath("judgemessage.txt"), line + figures)) {
        judgeError("Can not write to " + feedbackPath("judgemessage.txt"));
    }
    if (judgement_ && !writeWholeFile(feedbackPath("judgeimage.svg"), picture_.draw(result, &*judgement_))) {
        judgeError("Can not write to " + feedbackPath("judgeimage.svg"));
    }
    closeStreams();
    std::exit(resultRow(result).icpcStatus);
}

void IcpcContract::judgeError(const std::string& reason) {
    const std::string text = boundedVerdictLine(resultFail, reason, feedbackFileLimit);
    if (folder_.empty() || !writeWholeFile(feedbackPath("judgeerror.txt"), text)) std::fputs(text.c_str(), stderr);
    closeStreams();
    std::exit(resultRow(resultFail).icpcStatus);
}
