#include "answer/answer_contract.h"

#include "answer/answer_picture.h"
#include "harness/globals.h"
#include "platform/system_calls.h"
#include "verdict/verdict_contract.h"
#include "verdict/whole_file.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

void AnswerContract::tell(int, const std::string& message) {
    const bool readError = (ans.file != nullptr && std::ferror(ans.file)) || (inf.file != nullptr && std::ferror(inf.file));
    if (readError) badCall(message);
    const std::string placed = placing != nullptr ? placing->where() + ": " + message : message;
    if (readingSegmentsFile) badCall(placed);
    invalid(placed);
}

void AnswerContract::startListed(const std::string& path) {
    report = AnswerReport();
    readingSegmentsFile = false;
    firstLine = FirstLine();
    firstLineAt = -1;
    segments = nullptr;
    segmentCount = 0;
    shownPoint.reset();
    region = nullptr;
    placing = nullptr;
    emptying = EmptyingSegments();
    listedPath = path;
}

void AnswerContract::print(const std::string& text) {
    // The report is the result: one that does not reach its reader is a
    // failed run, of one answer or of a list, whatever is left of it.
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        listedPath.reset();
        badCall("Can not write the report to standard output");
    }
}

void AnswerContract::endListed(const std::string& line, int status) {
    print(line);
    throw AnswerEnded{status};
}

void AnswerContract::invalid(const std::string& reason) {
    report.valid = false;
    report.reason = reason;
    conclude();
}

namespace {

// An output of an earlier run must not pass for this one's. Only a regular
// file is removed: an output named /dev/null stays what it is.
bool removeOutput(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return true;
    return std::remove(path.c_str()) == 0;
}

}  // namespace

bool AnswerContract::writeOutput(const std::string& tail) {
    if (firstLine.whole()) return writeWholeFile(outputPath, firstLine.start + tail);
    // Longer than is kept: its bytes are copied again from the answer file.
    if (firstLineAt < 0) {
        badCall("Can not write the output to \"" + outputPath + "\": the answer's first line is longer than the " +
                std::to_string(firstLine.start.size()) + " bytes kept of it, and \"" + ans.fileName +
                "\" cannot be read again");
    }
    return std::fseek(ans.file, firstLineAt, SEEK_SET) == 0 &&
           writeFileCopying(outputPath, ans.file, firstLine.length, tail);
}

void AnswerContract::conclude() {
    if (listedPath) endListed(formatListed(*listedPath, report), report.valid ? exits_.valid : exits_.invalid);
    if (!outputPath.empty()) {
        // What follows the first line in the output. Only a valid answer has
        // an output: a witness of a region that --strict refuses is no output
        // the jury may use.
        std::optional<std::string> tail;
        if (report.valid && report.impossible == false && report.witness) tail = "\n" + formatPoint(*report.witness) + "\n";
        if (report.valid && report.impossible == true) tail = "\n";
        if (tail && !writeOutput(*tail)) badCall("Can not write the output to \"" + outputPath + "\"");
        if (!tail && !removeOutput(outputPath)) {
            badCall("Can not remove the output \"" + outputPath + "\" of an earlier run");
        }
    }
    if (!picturePath.empty() &&
        !writeWholeFile(picturePath, drawAnswerPicture(report, segments, segmentCount, shownPoint, region, emptying))) {
        badCall("Can not write the picture to \"" + picturePath + "\"");
    }
    print(formatReport(report));
    endRun(report.valid ? exits_.valid : exits_.invalid);
}

void AnswerContract::bindSegmentsFile(const std::string& path, const std::string& named) {
    inf.init(path, modeInput);
    if (inf.file == nullptr) badCall("Can not open " + named + " \"" + path + "\"");
    // A folder opens, and reads as a file without a byte.
    if (isFolder(path.c_str())) badCall("Can not read " + named + " \"" + path + "\": it is a folder");
}

void AnswerContract::badCall(const std::string& reason) {
    if (listedPath) endListed(formatUnreadable(*listedPath, reason), exits_.badCall);
    // A run that ends as a bad call leaves no output, of this run or an earlier one.
    if (outputChecked && !outputPath.empty()) removeOutput(outputPath);
    std::fprintf(stderr, "%s\n", reason.c_str());
    endRun(exits_.badCall);
}
