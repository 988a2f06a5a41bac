#include "answer/answer_layout.h"

#include "answer/canonical_layout.h"
#include "checker/impossible_word.h"
#include "harness/globals.h"

#include <cstdio>

namespace {

// A pipe is read only once: the scan copies the bytes it reads into a
// temporary file, which the stream then reads in its place. A scan that stops
// at a fault has copied no more than it read, so a pipe that never ends is
// refused at its first fault all the same.
bool readFromCopy(InStream& in, std::FILE* copy) {
    if (std::ferror(in.file) || std::ferror(copy) || std::fflush(copy) != 0 || std::fseek(copy, 0, SEEK_SET) != 0) {
        std::fclose(copy);
        return false;
    }
    in.attach(copy, in.fileName, in.mode);
    return true;
}

}  // namespace

void requireCanonicalLayout(AnswerContract& contract, const std::string* pointLine) {
    // No file: the readers refuse it as they always do.
    if (ans.file == nullptr) return;
    long start = std::ftell(ans.file);
    std::FILE* copy = nullptr;
    if (start < 0) {
        copy = std::tmpfile();
        if (copy == nullptr) contract.badCall("Can not read the answer file (" + ans.fileName + ")");
        start = 0;
    }
    const std::optional<LayoutFault> fault = findLayoutFault(ans, pointLine, copy);
    // A read error met as the end is no fault of the layout: the readers meet
    // it again, and the run ends as it always did.
    if (fault && !std::ferror(ans.file)) {
        contract.report.impossible = fault->impossible;
        contract.invalid(fault->message());
    }
    if (copy != nullptr && !readFromCopy(ans, copy)) {
        contract.badCall("Can not read the answer file (" + ans.fileName + ")");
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
