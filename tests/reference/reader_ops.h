// One read of either reader, told as text so that the block reader and the
// reference can be compared operation by operation: the answer or the value,
// or the refusal's code and message.
#pragma once

#include "stream/in_stream.h"
#include "tests/reference/reference_stream.h"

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
    // The block reader's compared line read; the reference reads the line whole
    // and compares it afterwards.
    readStringAgainst,
    count
};

/// Turns the block reader's refusals into Refusal exceptions while it lives.
class CatchRefusals {
public:
    CatchRefusals();
    ~CatchRefusals();
};

std::string applyOp(InStream& in, ReaderOp op);
std::string applyOp(ReferenceStream& in, ReaderOp op);
