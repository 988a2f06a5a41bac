#include "answer/answer_layout.h"

#include "answer/canonical_layout.h"
#include "checker/impossible_word.h"
#include "harness/globals.h"
#include "platform/nameless_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// A pipe is read only once: the scan copies the bytes it reads into a file of
// the temporary folder that no name leads to, which the stream then reads in
// its place. A scan that stops at a fault has copied no more than it read, so
// a pipe that never ends is refused at its first fault all the same; a write
// past the file size limit fails as any other.
std::string copyFault(const InStream& in, const std::string& folder) {
    return "Can not copy the answer (" + in.fileName + ") to a temporary file in \"" + folder +
           "\": " + std::strerror(errno);
}

// The reason when the copy cannot take the stream's place, or none.
std::optional<std::string> readFromCopy(InStream& in, std::FILE* copy, const std::string& folder) {
    std::optional<std::string> reason;
    if (std::ferror(in.file)) reason = "Can not read the answer file (" + in.fileName + ")";
    else if (std::ferror(copy) || std::fflush(copy) != 0 || std::fseek(copy, 0, SEEK_SET) != 0) reason = copyFault(in, folder);
    if (reason) {
        std::fclose(copy);
        return reason;
    }
    in.attach(copy, in.fileName, in.mode);
    return std::nullopt;
}

}  // namespace

void requireCanonicalLayout(AnswerContract& contract, const std::string* pointLine) {
    // No file: the readers refuse it as they always do.
    if (ans.file == nullptr) return;
    long start = std::ftell(ans.file);
    std::FILE* copy = nullptr;
    const std::string folder = start < 0 ? temporaryFolder() : std::string();
    if (start < 0) {
        copy = openNamelessFile(folder);
        if (copy == nullptr) contract.badCall(copyFault(ans, folder));
        start = 0;
    }
    const std::optional<LayoutFault> fault = findLayoutFault(ans, pointLine, copy);
    // A read error met as the end is no fault of the layout: the readers meet
    // it again, and the run ends as it always did.
    if (fault && !std::ferror(ans.file)) {
        // The next answer of a list is judged in the same process.
        if (copy != nullptr) std::fclose(copy);
        contract.report.impossible = fault->impossible;
        const FirstLine pointLine{fault->pointLine, fault->pointLine.size()};
        contract.report.firstLineWarning = impossibleLikeWarning(pointLine);
        contract.invalid(fault->message());
    }
    if (copy != nullptr) {
        if (const std::optional<std::string> reason = readFromCopy(ans, copy, folder)) contract.badCall(*reason);
    }
    std::clearerr(ans.file);
    if (std::fseek(ans.file, start, SEEK_SET) != 0) {
        contract.badCall("Can not read the answer file (" + ans.fileName + ") a second time");
    }
    ans.startReading();
}

void requirePointLine(AnswerContract& contract, const FirstLine& firstLine, const std::string& pointLine) {
    if (!firstLine.is(pointLine) && !firstLine.is(impossibleWord)) {
        contract.invalid(pointLineFault(firstLine.start, static_cast<std::int64_t>(firstLine.length), pointLine).message());
    }
}
