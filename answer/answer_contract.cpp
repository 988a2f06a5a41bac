#include "answer/answer_contract.h"

#include "answer/answer_picture.h"
#include "harness/files_apart.h"
#include "harness/globals.h"
#include "platform/system_calls.h"
#include "verdict/verdict_contract.h"
#include "verdict/whole_file.h"

#include <cstdio>
#include <cstdlib>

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

namespace {

constexpr char reportLost[] = "Can not write the report to standard output";

}  // namespace

void AnswerContract::print(const std::string& text) {
    // The report is the result: one that does not reach its reader is a
    // failed run, of one answer or of a list, whatever is left of it.
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        endRun(exits_.badCall);
    }
}

void AnswerContract::endRun(int status) { ::endRun(status, exits_.badCall, reportLost); }

void AnswerContract::endListed(const std::string& line, int status) {
    print(line);
    throw AnswerEnded{status};
}

void AnswerContract::invalid(const std::string& reason) {
    report.valid = false;
    report.reason = reason;
    conclude();
}

bool AnswerContract::writeOutput(const std::string& tail, std::string& why) {
    if (firstLine.whole()) return writeWholeFile(outputPath, firstLine.start + tail, FailedWrite::keepOld, why);
    // Longer than is kept: its bytes are copied again from the answer file.
    if (firstLineAt < 0) {
        badCall("Can not write the output to \"" + outputPath + "\": the answer's first line is longer than the " +
                std::to_string(firstLine.start.size()) + " bytes kept of it, and \"" + ans.fileName +
                "\" cannot be read again");
    }
    return std::fseek(ans.file, firstLineAt, SEEK_SET) == 0 &&
           writeFileCopying(outputPath, ans.file, firstLine.length, tail, FailedWrite::keepOld, why);
}

void AnswerContract::conclude() {
    if (listedPath) endListed(formatListed(*listedPath, report), report.valid ? exits_.valid : exits_.invalid);
    // Only a valid answer has an output: a witness of a region that --strict
    // refuses is no output the jury may use. An answer without one leaves the
    // file named as it was: the run never wrote it.
    std::optional<std::string> tail;
    if (!outputPath.empty() && report.valid && report.impossible == false && report.witness) {
        tail = "\n" + formatPoint(*report.witness) + "\n";
    }
    if (!outputPath.empty() && report.valid && report.impossible == true) tail = "\n";
    // Both are held apart from the files read before either is written:
    // through /dev/fd a path names a file read only once it is open.
    for (const NamedFile written : {NamedFile{"the output", tail ? outputPath.c_str() : nullptr},
                                    NamedFile{"the picture", picturePath.empty() ? nullptr : picturePath.c_str()}}) {
        if (written.path == nullptr) continue;
        if (const auto twice = writtenOverOpenFile({{"the answer", ans}, {"the segments' file", inf}}, written)) {
            badCall(*twice);
        }
    }
    std::string why;
    if (tail && !writeOutput(*tail, why)) badCall("Can not write the output to \"" + outputPath + "\"" + becauseOf(why));
    if (!picturePath.empty() &&
        !writeWholeFile(picturePath, drawAnswerPicture(report, segments, segmentCount, shownPoint, region, emptying),
                        FailedWrite::keepOld, why)) {
        badCall("Can not write the picture to \"" + picturePath + "\"" + becauseOf(why));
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
    std::fprintf(stderr, "%s\n", reason.c_str());
    endRun(exits_.badCall);
}
