#include "icpc/icpc_contract.h"

#include "checker/verdict_text.h"
#include "harness/files_apart.h"
#include "icpc/domjudge_limits.h"
#include "icpc/icpc_status.h"
#include "platform/system_calls.h"
#include "verdict/bounded_text.h"
#include "verdict/result_codes.h"
#include "verdict/whole_file.h"

#include <cstdio>

IcpcContract icpcContract;

void IcpcContract::useFeedbackFolder(const std::string& folder) { folder_ = folder; }

std::string pathInFolder(const std::string& folder, const std::string& name) {
    const bool endsWithSlash = !folder.empty() && folder.back() == '/';
    return folder + (endsWithSlash ? "" : "/") + name;
}

std::string IcpcContract::feedbackPath(const std::string& name) const { return pathInFolder(folder_, name); }

void IcpcContract::noteFirstLines(const FirstLines& lines) {
    DrawingContract::noteFirstLines(lines);
    if (!lines.same) firstLines_ = firstLineDifference(lines);
}

// What a jury asks first of a judged output is what was read: the line holds
// no byte of the contestant's, only the two doubles.
void IcpcContract::notePointRead(double x, double y) { pointRead_ = pointAsRead(x, y); }

// judgemessage.txt reaches a judge's terminal and DOMjudge's database, so a
// contestant's bytes in it are escaped.
void IcpcContract::tell(int result, const std::string& message) {
    refuseFeedbackOverReadFiles();
    if (result == resultFail) judgeError(message);
    removeStale("judgeerror.txt");
    std::string text = boundedVerdictLine(result, message, verdictLineLimit, TextForm::utf8) + firstLines_ + pointRead_;
    if (judgement() != nullptr) text += pointFigures(*judgement());
    // The picture only helps the jury: one that cannot be written leaves the verdict as it is.
    if (judgement() != nullptr && !writePicture(result)) {
        text += boundedText("Can not write the picture to " + feedbackPath("judgeimage.svg"), verdictLineLimit - 1,
                            TextForm::utf8) +
                "\n";
    }
    if (!pictureWritten_) removeStale("judgeimage.svg");
    std::string why;
    if (!writeWholeFile(feedbackPath("judgemessage.txt"), text, FailedWrite::leaveNone, why)) {
        judgeError("Can not write to " + feedbackPath("judgemessage.txt") + becauseOf(why));
    }
    endRun(icpcStatuses.of(result));
}

bool IcpcContract::writePicture(int finalResult) {
    std::string why;
    pictureWritten_ = writeWholeFile(feedbackPath("judgeimage.svg"), picture(finalResult), FailedWrite::leaveNone, why);
    return pictureWritten_;
}

void IcpcContract::removeStale(const char* name) const {
    if (!folder_.empty()) removeFileOnly(feedbackPath(name).c_str());
}

// Through /dev/fd a feedback file may name a file read only once it is open,
// past the command line's check.
void IcpcContract::refuseFeedbackOverReadFiles() {
    for (const char* name : feedbackFileNames) {
        if (folder_.empty()) return;
        const std::string path = feedbackPath(name);
        if (const auto twice = writtenOverJudgedStream({"the feedback file", path.c_str()})) {
            folder_.clear();
            judgeError(*twice);
        }
    }
}

void IcpcContract::judgeError(const std::string& reason) {
    refuseFeedbackOverReadFiles();
    const std::string text = boundedVerdictLine(resultFail, reason, verdictLineLimit, TextForm::utf8);
    if (!pictureWritten_) removeStale("judgeimage.svg");
    // DOMjudge would show an earlier run's verdict beside this judge error.
    removeStale("judgemessage.txt");
    std::string why;
    if (folder_.empty() || !writeWholeFile(feedbackPath("judgeerror.txt"), text, FailedWrite::leaveNone, why)) {
        std::fputs(text.c_str(), stderr);
    }
    endRun(icpcStatuses.fail);
}
