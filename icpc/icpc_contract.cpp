#include "icpc/icpc_contract.h"

#include "verdict/bounded_text.h"
#include "verdict/result_codes.h"
#include "verdict/verdict_text.h"

#include <cstdio>

IcpcContract icpcContract;

void IcpcContract::useFeedbackFolder(const std::string& folder) { folder_ = folder; }

std::string IcpcContract::feedbackPath(const std::string& name) const {
    const bool endsWithSlash = !folder_.empty() && folder_.back() == '/';
    return folder_ + (endsWithSlash ? "" : "/") + name;
}

void IcpcContract::tell(int result, const std::string& message) {
    if (result == resultFail) judgeError(message);
    const std::string figures = judgement() != nullptr ? pointFigures(*judgement()) : "";
    const std::string line = boundedVerdictLine(result, message, contractTextLimit - figures.size());
    if (!writeWholeFile(feedbackPath("judgemessage.txt"), line + figures)) {
        judgeError("Can not write to " + feedbackPath("judgemessage.txt"));
    }
    if (judgement() != nullptr && !writeWholeFile(feedbackPath("judgeimage.svg"), picture(result))) {
        judgeError("Can not write to " + feedbackPath("judgeimage.svg"));
    }
    endRun(resultRow(result).icpcStatus);
}

void IcpcContract::judgeError(const std::string& reason) {
    const std::string text = boundedVerdictLine(resultFail, reason);
    if (folder_.empty() || !writeWholeFile(feedbackPath("judgeerror.txt"), text)) std::fputs(text.c_str(), stderr);
    endRun(resultRow(resultFail).icpcStatus);
}
