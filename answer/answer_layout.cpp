#include "answer/answer_layout.h"

#include "answer/canonical_layout.h"
#include "checker/impossible_word.h"
#include "harness/globals.h"
#include "stream/system_calls.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// A pipe is read only once: its bytes go into a file of the temporary folder
// that no name leads to, which the stream reads in its place. The reason when
// that fails, or none; a write past the file size limit fails as any other.
std::optional<std::string> readFromCopy(InStream& in) {
    const std::string folder = temporaryFolder();
    const auto fault = [&] {
        return "Can not copy the answer (" + in.fileName + ") to a temporary file in \"" + folder +
               "\": " + std::strerror(errno);
    };
    std::FILE* copy = openNamelessFile(folder);
    if (copy == nullptr) return fault();
    const auto giveUp = [&](const std::string& reason) {
        std::fclose(copy);
        return reason;
    };
    constexpr std::size_t blockBytes = 1 << 16;
    const std::unique_ptr<char[]> block(new char[blockBytes]);
    std::size_t got;
    while ((got = std::fread(block.get(), 1, blockBytes, in.file)) > 0) {
        if (std::fwrite(block.get(), 1, got, copy) != got) return giveUp(fault());
    }
    if (std::ferror(in.file)) return giveUp("Can not read the answer file (" + in.fileName + ")");
    if (std::fflush(copy) != 0 || std::fseek(copy, 0, SEEK_SET) != 0) return giveUp(fault());
    in.attach(copy, in.fileName, in.mode);
    return std::nullopt;
}

}  // namespace

void requireCanonicalLayout(AnswerContract& contract, const std::string* pointLine) {
    // No file: the readers refuse it as they always do.
    if (ans.file == nullptr) return;
    long start = std::ftell(ans.file);
    if (start < 0) {
        if (const std::optional<std::string> fault = readFromCopy(ans)) contract.badCall(*fault);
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
