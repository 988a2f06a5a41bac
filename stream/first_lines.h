// The first lines of the answer and of the output, read side by side, block
// against block, so that neither has to be held whole: a line of any length,
// or one that never ends, is compared in the memory of the two streams' blocks
// and of what a message can quote of it. Each stream is read once, forward,
// and left exactly where readString would leave it.
#pragma once

#include "stream/in_stream.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct FirstLines {
    // The start of each line, as far as its bound: all that a message or a
    // figure can show of it.
    std::string expected;  // the answer's
    std::string found;     // the output's
    std::uint64_t expectedLength = 0;
    std::uint64_t foundLength = 0;
    // The first byte at which the lines differ; when one line is the start of
    // the other, the shorter one's length (so their common length when the same).
    std::uint64_t firstDifference = 0;
    bool same = false;
    // Of each line, the bytes around the first difference, kept as the read
    // passes it wherever it lies: from `aroundFrom` (half the window before
    // the difference, or the line's start) up to the window's size, or the line's end.
    std::uint64_t aroundFrom = 0;
    std::string expectedAround;
    std::string foundAround;

    /// The answer's whole line is `text`, which holds no zero byte and fits the bound.
    bool expectedIs(const std::string& text) const { return expectedLength == text.size() && expected == text; }
};

/// Called once the answer's line has been read whole, before the output is
/// read any further; it may end the run.
using AnswerLineRead = void (*)();

/// Reads the first line of `answer` and of `output` as two readString calls
/// would, in that order, and compares them byte for byte, keeping the start of
/// each up to its bound and `window` bytes of each around their first
/// difference. Refuses with "Expected line" on `answer` when it has no file,
/// before `output` is read; on `output` when it has none, once the answer's
/// line has been read. An answer with no byte at all ends before the output is
/// read at all.
FirstLines readFirstLines(InStream& answer, InStream& output, std::size_t keepExpected, std::size_t keepFound,
                          AnswerLineRead answerLineRead = nullptr, std::size_t window = 0);
