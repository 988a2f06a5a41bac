// An answer saved with a byte order mark, as some editors write one: its
// first line starts with three bytes that no contestant's output repeats, so
// every correct output would be a wrong answer. It is the jury's slip, told
// as such by the checker and the answer validator alike.
#pragma once

#include "stream/in_stream.h"

#include <string>

/// The three bytes of UTF-8's byte order mark.
constexpr char byteOrderMark[] = "\xEF\xBB\xBF";

/// Why such an answer is refused, as the continuation of a sentence: the
/// validator places it, the checker names the file after it.
constexpr char byteOrderMarkReason[] =
    "the answer begins with a byte order mark (EF BB BF), which no contestant's output repeats; save it without one";

/// Whether a first line, as far as it is kept (at least its first three
/// bytes), starts with the mark.
inline bool beginsWithByteOrderMark(const std::string& firstLineStart) {
    return firstLineStart.compare(0, sizeof byteOrderMark - 1, byteOrderMark) == 0;
}

/// Refuses the answer on `answer`, the reason as a message of its own.
[[noreturn, gnu::cold]] inline void refuseByteOrderMark(InStream& answer) {
    std::string message = byteOrderMarkReason;
    message[0] = 'T';
    answer.refuse(message.c_str());
}
