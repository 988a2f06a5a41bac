#include "answer/answer_contract.h"

#include "answer/answer_picture.h"
#include "harness/globals.h"
#include "verdict/verdict_contract.h"
#include "verdict/whole_file.h"

#include <cstdio>
#include <cstdlib>

void AnswerContract::tell(int, const std::string& message) {
    const bool readError = (ans.file != nullptr && std::ferror(ans.file)) || (inf.file != nullptr && std::ferror(inf.file));
    if (readingSegmentsFile || readError) badCall(message);
    invalid(message);
}

void AnswerContract::invalid(const std::string& reason) {
    report.valid = false;
    report.reason = reason;
    conclude();
}

void AnswerContract::conclude() {
    if (!outputPath.empty()) {
        std::optional<std::string> output;
        if (report.impossible == false && report.witness) output = firstLine + "\n" + formatPoint(*report.witness) + "\n";
        if (report.impossible == true && report.valid) output = firstLine + "\n";
        if (output && !writeWholeFile(outputPath, *output)) badCall("Can not write the output to \"" + outputPath + "\"");
    }
    if (!picturePath.empty() &&
        !writeWholeFile(picturePath, drawAnswerPicture(report, segments, segmentCount, shownPoint))) {
        badCall("Can not write the picture to \"" + picturePath + "\"");
    }
    const std::string text = formatReport(report);
    std::fputs(text.c_str(), stdout);
    endRun(report.valid ? exits_.valid : exits_.invalid);
}

void AnswerContract::badCall(const std::string& reason) {
    std::fprintf(stderr, "%s\n", reason.c_str());
    endRun(exits_.badCall);
}
