#include "stream/first_lines.h"

#include "stream/buffer_access.h"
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

// The last bytes of what has gone by, up to a bound: the shared start's end,
// the window's part before the difference. A run costs at most the bound.
void keepLast(std::string& tail, std::size_t bound, const unsigned char* bytes, std::size_t count) {
    if (count >= bound) {
        tail.assign(reinterpret_cast<const char*>(bytes + count - bound), bound);
        return;
    }
    tail.append(reinterpret_cast<const char*>(bytes), count);
    if (tail.size() > bound) tail.erase(0, tail.size() - bound);
}

// The rest of a line, from where the side-by-side read left it; its length.
// Kept twice: from the line's start, and in the window after the difference.
std::uint64_t finishLine(InStream& in, Kept& kept, Kept& around) {
    std::uint64_t length = 0;
    line_scan::scanLine(in, [&](const unsigned char* bytes, std::size_t count) {
        kept.take(bytes, count);
        around.take(bytes, count);
        length += count;
    });
    return length;
}

// Consumes the bytes that both lines share from their starts, up to the first
// byte where they differ or either ends (a line-end byte, or the end of its
// file), and keeps them as both lines' start, and the last `tailBound` of
// them in `tail`. Blocks are refilled answer first.
std::uint64_t readCommonStart(InStream& answer, InStream& output, Kept& expected, Kept& found, std::string& tail,
                              std::size_t tailBound) {
    using Access = stream_detail::BufferAccess;
    const unsigned char*& answerNext = Access::next(answer);
    const unsigned char*& outputNext = Access::next(output);
    std::uint64_t common = 0;
    for (;;) {
        if (answerNext == Access::end(answer) && !Access::refill(answer)) return common;
        if (outputNext == Access::end(output) && !Access::refill(output)) return common;
        const std::size_t inHand = static_cast<std::size_t>(
            smaller(Access::end(answer) - answerNext, Access::end(output) - outputNext));
        const std::size_t run = scan_kernels::equalLineRun(answerNext, outputNext, inHand);
        expected.take(answerNext, run);
        found.take(answerNext, run);
        keepLast(tail, tailBound, answerNext, run);
        answerNext += run;
        outputNext += run;
        common += run;
        if (run != inHand) return common;
    }
}

}  // namespace

FirstLines readFirstLines(InStream& answer, InStream& output, std::size_t keepExpected, std::size_t keepFound,
                          AnswerLineRead answerLineRead, std::size_t window) {
    if (answer.file == nullptr) answer.refuse("Expected line");
    FirstLines lines;
    Kept expected(lines.expected, keepExpected);
    Kept found(lines.found, keepFound);
    std::string before;  // the last bytes of the shared start, the window's first half
    const std::uint64_t common =
        output.file != nullptr ? readCommonStart(answer, output, expected, found, before, window / 2) : 0;
    // Where the shared start is shorter than half the window, the window starts
    // with the lines and takes more after the difference.
    lines.aroundFrom = common - before.size();
    lines.expectedAround = before;
    lines.foundAround = before;
    Kept expectedAround(lines.expectedAround, window);
    Kept foundAround(lines.foundAround, window);
    // From here on at least one of the lines has ended or they differ; each is
    // read on to its own end, the answer's first, as readString would.
    const std::uint64_t answerRest = finishLine(answer, expected, expectedAround);
    if (answerLineRead != nullptr) answerLineRead();
    if (output.file == nullptr) output.refuse("Expected line");
    const std::uint64_t outputRest = finishLine(output, found, foundAround);
    lines.expectedLength = common + answerRest;
    lines.foundLength = common + outputRest;
    lines.firstDifference = common;
    lines.same = answerRest == 0 && outputRest == 0;
    return lines;
}
