// One read of either reader, told as text so that the block reader and the
// reference can be compared operation by operation: the answer or the value,
// or the refusal's code and message.
#pragma once

#include "oracle/reference_stream.h"
#include "stream/in_stream.h"

#include <string>

enum class ReaderOp {
    eof,
    eoln,
    skipBlanks,
    seekEof,
    readString,
    readWord,
    readReal,
    readInteger,
    // The line compared side by side with an answer's line; the reference reads
    // the line whole and compares it afterwards.
    comparedLine,
    readIntegerHeld,
    count
};

/// Turns the block reader's refusals into Refusal exceptions while it lives.
class CatchRefusals {
public:
    CatchRefusals();
    ~CatchRefusals();
};

/// What the side-by-side read keeps of a whole line: its first `keep` bytes.
std::string keptOfLine(const std::string& line, std::size_t keep);

std::string applyOp(InStream& in, ReaderOp op);
std::string applyOp(ReferenceStream& in, ReaderOp op);
