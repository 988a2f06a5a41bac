#include "stream/first_lines.h"

#include "stream/line_scan.h"
#include "stream/scan_kernels.h"

namespace {

// std::min, without the parsing of <algorithm> that DMOJ pays at every submission.
template <typename T>
T smaller(T a, T b) {
    return b < a ? b : a;
}

// Keeps the start of a line, up to a bound.
class Kept {
public:
    Kept(std::string& text, std::size_t limit) : text_(text), limit_(limit) {}

    void take(const unsigned char* bytes, std::size_t count) {
        const std::size_t taken = smaller(count, limit_ - text_.size());
        text_.append(reinterpret_cast<const char*>(bytes), taken);
    }

private:
    std::string& text_;
    std::size_t limit_;
};

// The rest of a line, from where the side-by-side read left it; its length.
std::uint64_t finishLine(InStream& in, Kept& kept) {
    std::uint64_t length = 0;
    line_scan::scanLine(in, [&](const unsigned char* bytes, std::size_t count) {
        kept.take(bytes, count);
        length += count;
    });
    return length;
}

// Consumes the bytes that both lines share from their starts, up to the first
// byte where they differ or either ends (a line-end byte, or the end of its
// file), and keeps them as both lines' start. Blocks are refilled answer first.
std::uint64_t readCommonStart(InStream& answer, InStream& output, Kept& expected, Kept& found) {
    std::uint64_t common = 0;
    for (;;) {
        if (answer.next == answer.end && !answer.refill()) return common;
        if (output.next == output.end && !output.refill()) return common;
        const std::size_t inHand = static_cast<std::size_t>(
            smaller(answer.end - answer.next, output.end - output.next));
        const std::size_t run = scan_kernels::equalLineRun(answer.next, output.next, inHand);
        expected.take(answer.next, run);
        found.take(answer.next, run);
        answer.next += run;
        output.next += run;
        common += run;
        if (run != inHand) return common;
    }
}

}  // namespace

FirstLines readFirstLines(InStream& answer, InStream& output, std::size_t keepExpected, std::size_t keepFound,
                          AnswerLineRead answerLineRead) {
    if (answer.file == nullptr) answer.refuse("Expected line");
    FirstLines lines;
    Kept expected(lines.expected, keepExpected);
    Kept found(lines.found, keepFound);
    const std::uint64_t common = output.file != nullptr ? readCommonStart(answer, output, expected, found) : 0;
    // From here on at least one of the lines has ended or they differ; each is
    // read on to its own end, the answer's first, as readString would.
    const std::uint64_t answerRest = finishLine(answer, expected);
    if (answerLineRead != nullptr) answerLineRead();
    if (output.file == nullptr) output.refuse("Expected line");
    const std::uint64_t outputRest = finishLine(output, found);
    lines.expectedLength = common + answerRest;
    lines.foundLength = common + outputRest;
    lines.firstDifference = common;
    lines.same = answerRest == 0 && outputRest == 0;
    return lines;
}
