/*
 * Fuzzes the side-by-side read of two first lines against a plain reference that reads each line
 * whole. One input is split into an answer and an output, and each is opened twice, once per
 * reader. What both readers tell, or the message they refuse with, is compared as text, and then
 * whatever is left unread in each file. The first mismatch aborts the process, which the fuzzer
 * records as a crash with its input.
 */
#include "fuzz/readers/reader_diff.h"

#include "oracle/reader_ops.h"
#include "stream/first_lines.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Tiny blocks put block boundaries inside even short lines, while 64 KiB holds the longest answer
// an input can describe, 8191 bytes, in one block.
constexpr std::size_t blockSizes[] = {1, 2, 3, 7, 16, 17, 64 * 1024};
constexpr std::size_t blockSizeCount = sizeof blockSizes / sizeof blockSizes[0];
constexpr std::size_t headerBytes = 5;

// The stream reads straight from the string's buffer, so the string must stay alive and unchanged
// until the stream is closed. Null stands for a file that could not be opened.
std::FILE* memoryFile(std::string& bytes, bool missing) {
    return missing ? nullptr : fmemopen(bytes.data(), bytes.size(), "rb");
}

void closeFile(std::FILE* file) {
    // A missing file is null here, and fclose on null is undefined.
    if (file != nullptr) std::fclose(file);
}

// All that the side-by-side read tells and leaves, as text.
std::string told(bool same, const std::string& expected, const std::string& found, std::uint64_t expectedLength,
                 std::uint64_t foundLength, std::uint64_t firstDifference, std::uint64_t aroundFrom,
                 const std::string& expectedAround, const std::string& foundAround) {
    return std::string(same ? "same" : "other") + " expected:" + expected + " found:" + found + " lengths:" +
           std::to_string(expectedLength) + "/" + std::to_string(foundLength) + " differ at:" +
           std::to_string(firstDifference) + " around from " + std::to_string(aroundFrom) + ":" + expectedAround +
           "/" + foundAround;
}

// What a window of `window` bytes from `from` holds of a whole line.
std::string windowOf(const std::string& line, std::size_t from, std::size_t window) {
    // A line that ends at or before `from` has an empty window; substr would throw for a start
    // past the end.
    return from < line.size() ? line.substr(from, window) : "";
}

std::string restOf(InStream& in) {
    std::string rest;
    // A missing file has an empty rest in both overloads, so it compares equal.
    if (in.file == nullptr) return rest;
    for (int c = in.readByte(); c != EOF; c = in.readByte()) rest.push_back(static_cast<char>(c));
    return rest;
}

std::string restOf(ReferenceStream& in) { return in.file == nullptr ? "" : in.rest(); }

[[noreturn]] void difference(const char* what, const std::string& block, const std::string& reference) {
    std::fprintf(stderr, "the first lines differ in %s:\n  side by side: %s\n  reference:    %s\n", what, block.c_str(),
                 reference.c_str());
    std::abort();
}

}  // namespace

// An input: block sizes of the answer and of the output, the bound on what is
// kept of the answer's line and whether either file is missing, then in two
// bytes the answer's length (13 bits) and how the output's bound differs from
// the answer's (3 bits), then the answer's bytes and the output's.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < headerBytes) return 0;
    const std::size_t answerBlock = blockSizes[data[0] % blockSizeCount];
    const std::size_t outputBlock = blockSizes[data[1] % blockSizeCount];
    // The low two bits give 1 for no answer and 2 for no output; 0 and 3 leave both files present,
    // so both are never missing at once.
    const bool answerMissing = (data[2] & 3) == 1, outputMissing = (data[2] & 3) == 2;
    // The bounds differ now and then, as the checker's do.
    const std::size_t keepExpected = data[2] >> 2, keepFound = keepExpected ^ (data[3] & 7);
    // The window around the difference, from the same header, so that the kept corpus still reads alike.
    const std::size_t window = (keepExpected * 5 + keepFound) % 48;
    const std::size_t body = size - headerBytes;
    // With data[3] = 0x0A and data[4] = 5 the length is 1 * 256 + 5 = 261, and the low bits of
    // data[3] give the 2 used above. If only 100 bytes follow the header, the answer takes them
    // all and the output is empty.
    const std::size_t answerLength = std::min<std::size_t>(((data[3] >> 3) << 8 | data[4]), body);
    const char* bytes = reinterpret_cast<const char*>(data + headerBytes);
    std::string answerBytes(bytes, answerLength), outputBytes(bytes + answerLength, body - answerLength);
    std::string answerCopy = answerBytes, outputCopy = outputBytes;

    // The block size is one setting for the whole process, so it is set anew before each attach to
    // let the two streams differ, then put back for the next input.
    const std::size_t sizeBefore = streamBlockSize();
    InStream answer, output;
    setStreamBlockSize(answerBlock);
    answer.attach(memoryFile(answerBytes, answerMissing), "answer", modeAnswer);
    setStreamBlockSize(outputBlock);
    output.attach(memoryFile(outputBytes, outputMissing), "output", modeOutput);
    setStreamBlockSize(sizeBefore);
    ReferenceStream answerReference(memoryFile(answerCopy, answerMissing));
    ReferenceStream outputReference(memoryFile(outputCopy, outputMissing));

    // A refusal is turned into text as well, so one comparison covers both outcomes: a reader that
    // refuses where the other succeeds shows as a difference.
    std::string fromBlock, fromReference;
    {
        CatchRefusals catching;
        try {
            const FirstLines lines = readFirstLines(answer, output, keepExpected, keepFound, nullptr, window);
            fromBlock = told(lines.same, lines.expected, lines.found, lines.expectedLength, lines.foundLength,
                             lines.firstDifference, lines.aroundFrom, lines.expectedAround, lines.foundAround);
        } catch (const Refusal& refusal) {
            fromBlock = "refused:" + refusal.message;
        }
    }
    try {
        // The answer is read first, so when both files would be refused, the answer's message is
        // the one expected.
        const std::string expected = answerReference.readString();
        const std::string found = outputReference.readString();
        // The search stops at the end of the shorter line: "abc" against "abcd" gives 3, and equal
        // lines give their length.
        const auto firstDifference =
            std::mismatch(expected.begin(), expected.end(), found.begin(), found.end()).first - expected.begin();
        const std::size_t at = static_cast<std::size_t>(firstDifference);
        // The window starts half its size before the difference, but never before the line: with a
        // window of 10, a difference at 12 starts it at 7 and one at 3 starts it at 0.
        const std::size_t from = at < window / 2 ? 0 : at - window / 2;
        fromReference = told(expected == found, keptOfLine(expected, keepExpected), keptOfLine(found, keepFound), expected.size(),
                             found.size(), at, from, windowOf(expected, from, window), windowOf(found, from, window));
    } catch (const Refusal& refusal) {
        fromReference = "refused:" + refusal.message;
    }
    if (fromBlock != fromReference) difference("what they tell", fromBlock, fromReference);
    // Equal lines do not prove equal positions: a reader that took a byte too many or too few
    // shows only in what remains. This is checked after a refusal too.
    const std::string answerRest = restOf(answer), answerReferenceRest = restOf(answerReference);
    if (answerRest != answerReferenceRest) difference("the answer's rest", answerRest, answerReferenceRest);
    const std::string outputRest = restOf(output), outputReferenceRest = restOf(outputReference);
    if (outputRest != outputReferenceRest) difference("the output's rest", outputRest, outputReferenceRest);
    for (std::FILE* file : {answer.file, output.file, answerReference.file, outputReference.file}) closeFile(file);
    return 0;
}
