// The bounds of the text the contracts write where people read it, and the one
// way such text is cut: a message can quote 2 MiB of a contestant's line, which
// no judge or contestant reads and no results page or feedback file should
// hold. How the cut text is rendered (UTF-8 or printable ASCII, escapes, the
// mark of what was left out) is verdict/text_escape.h.
#pragma once

#include "verdict/text_escape.h"

#include <cstddef>
#include <string>

/// The most bytes of text a contract writes for one verdict, line feeds included.
inline constexpr std::size_t contractTextLimit = 64 * 1024;

/// `key` and `text` in the form as one line, cut between characters so that
/// with its line feed it takes at most `limit` bytes (see boundedText).
std::string boundedLine(const std::string& key, const std::string& text, std::size_t limit, TextForm form);

/// The console prefix of `result` and the message as such a line.
std::string boundedVerdictLine(int result, const std::string& message, std::size_t limit, TextForm form);
