// What the two integer readers share: the exact conversion of a token and
// the fast path over a token that lies whole in the buffer. The held reader,
// which only the validators call, stands in a file of its own, so that a
// single file without it (DMOJ's, compiled for every submission) is spared
// its compile.
#pragma once

#include "stream/buffer_access.h"
#include "stream/byte_classes.h"
#include "stream/canonical_int32.h"
#include "stream/digit_run.h"
#include "stream/in_stream.h"

#include <cstdint>
#include <limits>

namespace integer_reading {

/// The value of a canonical decimal 64-bit integer (the empty text as 0),
/// else the stream's refusal; `length` is the whole token's.
std::int64_t stringToLongLong(InStream& in, const char* text, std::size_t length);

/// `value` as 32 bits, else the stream's refusal naming `text`.
std::int32_t narrowToInt32(InStream& in, std::int64_t value, const char* text);

// The hot path of a big answer file: a token of one to ten digits after an
// optional minus, with no leading zero and no "-0", that lies whole in the
// buffer with the byte that ends it. Its value is the one the exact conversion
// gives, so it is read in place; anything else, and a token at a block's end,
// goes the general way from the same place, with nothing consumed but blanks.
template <std::int32_t (*readInFull)(InStream&)>
inline std::int32_t readIntegerWith(InStream& in) {
    const unsigned char*& next = stream_detail::BufferAccess::next(in);
    const unsigned char* const end = stream_detail::BufferAccess::end(in);
    if (next == end) return readInFull(in);
    // The zero bytes after the block end the blank scan and the digit run (see in_stream.h).
    const unsigned char* p = next;
    while (byte_classes::isBlank(*p)) ++p;
    next = p;
    // The rule of canonical_int32::read, its tests in the order that lets the
    // loop over an answer's coordinates compile as tightly as it can.
    const bool negative = *p == '-';
    const unsigned char* const digits = p + negative;
    const unsigned count = digit_run::length(digits);
    const unsigned char* const q = digits + count;
    if (q < end && byte_classes::is(*q, byte_classes::endsToken) && canonical_int32::formHolds(digits, count, negative)) {
        const std::int64_t magnitude = static_cast<std::int64_t>(digit_run::value(digits, count));
        const std::int64_t value = negative ? -magnitude : magnitude;
        if (canonical_int32::inRange(value)) {
            next = q;
            return static_cast<std::int32_t>(value);
        }
    }
    return readInFull(in);
}


}  // namespace integer_reading
