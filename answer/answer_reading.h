// The answer read as the checker reads it, and held to a stricter form: its
// first line must hold no byte that the checker would take for the end of the
// line, the end of the file or the end of a message, and nothing but blanks
// may follow the last segment. Refusals end the run on the stream, as the
// readers' own do. No read holds more than a bound of the file: a refusal
// comes at the first byte that decides it.
#pragma once

#include "stream/in_stream.h"

#include <cstddef>
#include <cstdint>
#include <string>

/// What the validator keeps of a first line when nothing asks for more: all
/// of any line a jury writes, and a bound on a generated one.
inline constexpr std::size_t answerLineKept = 1 << 20;

/// The first line as far as it is kept, and its whole length.
struct FirstLine {
    std::string start;
    std::uint64_t length = 0;

    bool whole() const { return length == start.size(); }
    /// The line is `text`, which the start holds whole when the line is.
    bool is(const std::string& text) const { return whole() && start == text; }
};

/// The first line, exactly as readString reads it and with the same line end
/// consumed, keeping its first `kept` bytes; the stream counts places from
/// here on. Refuses a byte 0 as soon as it is met, and a byte 26 or 255 that
/// ends the line, naming the byte's place.
FirstLine readFirstLine(InStream& in, std::size_t kept = answerLineKept);

/// The warning for a first line that is Impossible but for the letter case
/// or blanks around it, which the checker takes for a point answer's; empty
/// for any other line.
std::string impossibleLikeWarning(const FirstLine& line);

/// Whether only blanks are left before the end of the file, which a byte 26
/// or 255 is, as it is for the checker; consumes the blanks.
bool onlyBlanksLeft(InStream& in);

/// Refuses anything but blanks after the segments.
void requireNothingAfter(InStream& in);
