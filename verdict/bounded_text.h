// The bounds of the text the contracts write where people read it, and the one
// way such text is cut: a message can quote 2 MiB of a contestant's line, which
// no judge or contestant reads and no results page or feedback file should hold.
#pragma once

#include <cstddef>
#include <string>

/// The most bytes of text a contract writes for one verdict, line feeds included.
constexpr std::size_t contractTextLimit = 64 * 1024;

/// `text` cut so that with the line feed that follows it takes at most `limit`
/// bytes, and that line feed. `limit` is at least 1.
std::string boundedLine(const std::string& text, std::size_t limit = contractTextLimit);

/// The console prefix of `result` and the message, as one bounded line.
std::string boundedVerdictLine(int result, const std::string& message, std::size_t limit = contractTextLimit);
