#include "answer/answer_layout.h"

#include "answer/canonical_layout.h"
#include "checker/impossible_word.h"
#include "harness/globals.h"

#include <cstdio>
#include <memory>

namespace {

// A pipe is read only once: its bytes go into a temporary file, which the
// stream reads in its place.
bool readFromCopy(InStream& in) {
    std::FILE* copy = std::tmpfile();
    if (copy == nullptr) return false;
    constexpr std::size_t blockBytes = 1 << 16;
    const std::unique_ptr<char[]> block(new char[blockBytes]);
    std::size_t got;
    while ((got = std::fread(block.get(), 1, blockBytes, in.file)) > 0) {
        if (std::fwrite(block.get(), 1, got, copy) != got) break;
    }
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
    if (start < 0) {
        if (!readFromCopy(ans)) contract.badCall("Can not read the answer file (" + ans.fileName + ")");
        start = 0;
    }
    const std::optional<LayoutFault> fault = findLayoutFault(ans, pointLine);
    // A read error met as the end is no fault of the layout: the readers meet
    // it again, and the run ends as it always did.
    if (fault && !std::ferror(ans.file)) {
        contract.report.impossible = fault->impossible;
        contract.invalid(fault->message());
    }
    std::clearerr(ans.file);
    if (std::fseek(ans.file, start, SEEK_SET) != 0) {
        contract.badCall("Can not read the answer file (" + ans.fileName + ") a second time");
    }
    ans.startReading();
}

void requirePointLine(AnswerContract& contract, const std::string& firstLine, const std::string& pointLine) {
    if (firstLine != pointLine && firstLine != impossibleWord) contract.invalid(pointLineFault(firstLine, pointLine).message());
}
