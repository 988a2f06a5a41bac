/*
 * Performs one read on either reader and turns its outcome into text, so that two readers agree
 * when their strings are equal. A single template drives both stream types, with an overload of
 * comparedLine for each, as that read is done differently. Refusals become text too, which for an
 * InStream needs a live CatchRefusals to turn the stop into an exception.
 */
#include "oracle/reader_ops.h"

#include "stream/first_lines.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// The codes the verdict routine gives a refusal and a fail before it judges
// them by the stream's role, as the reference gives them.
constexpr int refusedCode = 2;
constexpr int failedCode = 3;

// Throwing carries control out of the read and into the catch in apply. Any stop other than
// refused gets failedCode.
void throwRefusal(InStream&, StreamStop stop, std::string&& message) {
    throw Refusal{stop == StreamStop::refused ? refusedCode : failedCode, message};
}

// There is one slot for the saved handler, so only one CatchRefusals may live at a time; a nested
// one would overwrite it with throwRefusal.
StreamStopHandler installedBefore = nullptr;

// The bit pattern tells 0 from -0 and shows a difference in the last place, which decimal text
// could hide.
std::string bitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return "real:" + std::to_string(bits);
}

// What the compared line read is given: a short answer line to match, and a
// bound below the length of many lines, so that the kept part is often cut.
const std::string expectedLine = "12 3";
constexpr std::size_t keptBytes = 3;

struct ClosesFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string comparedLine(InStream& in) {
    // fmemopen wants a writable buffer and works on it in place, so the bytes must outlive the
    // stream.
    static std::string answerBytes = expectedLine + "\n";
    const std::unique_ptr<std::FILE, ClosesFile> answerFile(fmemopen(answerBytes.data(), answerBytes.size(), "rb"));
    InStream answer;
    answer.attach(answerFile.get(), "answer", modeAnswer);
    const FirstLines lines = readFirstLines(answer, in, keptBytes, keptBytes);
    return "compared:" + lines.found + (lines.same ? ":same" : ":other");
}

// The whole line is compared, not the kept part: "12 3" and "12 4" both keep "12 ", but only the
// first is the same.
std::string comparedLine(ReferenceStream& in) {
    const std::string line = in.readString();
    return "compared:" + keptOfLine(line, keptBytes) + (line == expectedLine ? ":same" : ":other");
}

template <typename Stream>
std::string apply(Stream& in, ReaderOp op) {
    try {
        switch (op) {
            case ReaderOp::eof: return in.eof() ? "true" : "false";
            case ReaderOp::eoln: return in.eoln() ? "true" : "false";
            // Without a file the skip is left out, and the text is the same either way.
            case ReaderOp::skipBlanks:
                if (in.file != nullptr) in.skipBlanks();
                return "skipped";
            case ReaderOp::seekEof: return in.seekEof() ? "true" : "false";
            case ReaderOp::readString: return "line:" + in.readString();
            case ReaderOp::readWord: return "word:" + in.readWord();
            case ReaderOp::readReal: return bitsOf(in.readReal());
            case ReaderOp::readInteger: return "int:" + std::to_string(in.readInteger());
            case ReaderOp::comparedLine: return comparedLine(in);
            case ReaderOp::readIntegerHeld: return "int:" + std::to_string(in.readIntegerHeld());
            case ReaderOp::count: break;
        }
    } catch (const Refusal& refusal) {
        return "refused:" + std::to_string(refusal.result) + ":" + refusal.message;
    }
    // Reached for ReaderOp::count, which names no operation.
    return "";
}

}  // namespace

CatchRefusals::CatchRefusals() {
    // The old handler must be saved before it is replaced, or the destructor could not restore it.
    installedBefore = streamStopHandler;
    streamStopHandler = throwRefusal;
}
CatchRefusals::~CatchRefusals() { streamStopHandler = installedBefore; }

// A line shorter than keep comes back whole, and an empty one stays empty.
std::string keptOfLine(const std::string& line, std::size_t keep) { return line.substr(0, keep); }

std::string applyOp(InStream& in, ReaderOp op) { return apply(in, op); }
std::string applyOp(ReferenceStream& in, ReaderOp op) { return apply(in, op); }
