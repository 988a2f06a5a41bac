// How the validator's reasons quote the jury's bytes: as they are, cut by the
// one cutter, and escaped once, when the report writes the reason.
#pragma once

#include "verdict/text_escape.h"

#include <cstddef>
#include <cstdint>
#include <string>

/// The most bytes a reason quotes of one token or piece of a line, the mark
/// of a cut included: enough to recognise it, never a line of megabytes.
inline constexpr std::size_t quotedBytes = 64;

/// In double quotes, the text of `length` bytes that `start` begins (with at
/// least quotedBytes + 1 of them, or all).
inline std::string quotedText(const std::string& start, std::uint64_t length) {
    return "\"" + boundedText(start, length, quotedBytes, TextForm::asRead) + "\"";
}
