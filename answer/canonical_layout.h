// The one layout that ICPC-style answer validators hold a jury's answer to,
// so that a generator's stray blank, an editor's carriage return or a missing
// final line feed is caught before the contest: the first line (printable
// ASCII, not empty, no blank at either end) and one line feed; then, unless
// the answer is an `Impossible` that ends there, the segment count alone on
// its line and each segment on a line of its own, four integers in canonical
// decimal form within 32 bits separated by single spaces; every line ends
// with one line feed, and nothing follows the last. The checker reads far
// more loosely; this scan is the validator's alone and reads the bytes
// through the stream's byte layer, and a whole line of integers through the
// stream's canonical line, never through the checker's readers.
#pragma once

#include "stream/in_stream.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

struct LayoutFault {
    std::int64_t line = 0;  // counted from 1
    std::int64_t byte = 0;  // within the line, counted from 1
    std::string what;       // "expected ..., found ..."
    /// The claim, once the first line was read whole and named one.
    std::optional<bool> impossible;
    /// A point answer's first line, once it was read whole, as far as a
    /// refusal quotes it (empty when longer).
    std::string pointLine;

    /// "line L, byte B: what".
    std::string message() const;
};

/// Reads `in` to the first fault of the layout, or to its end, and returns
/// that fault. With `pointLine`, a first line that is neither it nor
/// `Impossible` is a fault. The stream is left wherever the scan stopped.
/// With `copy`, each block the scan reads is written to it once the scan is
/// through it, so that `copy` holds the whole file when no fault was found,
/// and a scan that stops early copies no more than it read.
std::optional<LayoutFault> findLayoutFault(InStream& in, const std::string* pointLine, std::FILE* copy = nullptr);

/// The fault of a first line of `length` bytes that is neither `pointLine`
/// nor `Impossible`, its bytes quoted from `start`, which holds at least as
/// many as are quoted (cut, and left for the report to escape).
LayoutFault pointLineFault(const std::string& start, std::int64_t length, const std::string& pointLine);
