#include "stream/in_stream.h"

#include "stream/buffer_access.h"
#include "stream/byte_classes.h"
#include "stream/canonical_int32.h"
#include "stream/real_summary.h"
#include "stream/scan_kernels.h"
#include "stream/token_scan.h"

#include <cstring>
#include <limits>

namespace {

[[noreturn]] void refuseToken(InStream& in, const char* expected, const char* text) {
    in.refuse((std::string("Expected ") + expected + ", but \"" + text + "\" found").c_str());
}

// The only text whose magnitude does not fit the positive range of 64 bits.
constexpr char minInt64Text[] = "-9223372036854775808";

// Accepts exactly the canonical decimal forms of 64-bit integers (and the empty
// text, as 0); no library parser, so that nothing locale- or platform-dependent
// widens what is accepted. `length` is the whole token's: a zero byte inside it
// is a byte like any other that is not a digit, though a message shows the
// text only up to it.
std::int64_t stringToLongLong(InStream& in, const char* text, std::size_t length) {
    // Only a text of its length can be the special one, so most never compare.
    if (length == sizeof minInt64Text - 1 && std::memcmp(text, minInt64Text, length) == 0) {
        return std::numeric_limits<std::int64_t>::min();
    }
    if (length == 0) return 0;
    if (length > 20) refuseToken(in, "integer", text);

    bool negative = length >= 2 && text[0] == '-';
    const char* digits = negative ? text + 1 : text;
    // A byte that is not a digit, a magnitude with its top bit set and a leading
    // zero all get the same message, so one test each is enough.
    std::uint64_t magnitude = 0;
    for (const char* p = digits; p != text + length; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
        if (digit > 9) refuseToken(in, "integer", text);
        // Wraps modulo 2^64 on purpose: the wrapped value picks the message below.
        magnitude = magnitude * 10 + digit;
    }
    if (magnitude >> 63) refuseToken(in, "integer", text);
    if (digits[0] == '0' && length != 1) refuseToken(in, "integer", text);
    std::int64_t value = static_cast<std::int64_t>(magnitude);
    if (negative) value = -value;
    if (length <= 18) return value;

    // 19 or 20 bytes: only here can the scan have wrapped, so the text must spell
    // the value back exactly; a value of 0 cannot spell a text this long.
    std::int64_t rest = negative ? -value : value;
    std::size_t unmatched = length;
    const std::size_t firstDigit = negative ? 1 : 0;
    while (rest != 0) {
        if (unmatched == firstDigit || text[unmatched - 1] != '0' + rest % 10) refuseToken(in, "int64", text);
        --unmatched;
        rest /= 10;
    }
    if (unmatched != firstDigit || value == 0) refuseToken(in, "int64", text);
    return value;
}

std::int32_t narrowToInt32(InStream& in, std::int64_t value, const char* text) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        refuseToken(in, "int32", text);
    }
    return static_cast<std::int32_t>(value);
}

[[noreturn]] void refuseQuoted(InStream& in, const char* expected, token_scan::Quote& quote) {
    const std::string message = quote.message(expected);
    in.refuse(message.c_str());
}

}  // namespace

double InStream::readReal() {
    if (seekEof()) refuse("Unexpected end of file - double expected");
    RealSummary summary;
    token_scan::Quote quote;
    // Once the start of the token is sure to read as a number, no message can
    // quote it, and nothing more of it is held.
    token_scan::scanToken(*this, [&](const unsigned char* bytes, std::size_t count) {
        summary.take(bytes, count);
        if (!summary.accepted()) quote.take(bytes, count);
    });
    double value = 0;
    if (!summary.read(value)) refuseQuoted(*this, "double", quote);
    return value;
}

namespace {

// Longer than any integer's text: refused without a look at its bytes.
constexpr std::size_t longestInteger = sizeof minInt64Text - 1;

// Every token but the common one, as the reader is specified: the fast path
// below meets this only at a block's end or for an odd token.
std::int32_t readIntegerInFull(InStream& in) {
    if (in.seekEof()) in.refuse("Unexpected end of file - int32 expected");
    token_scan::Quote quote;
    token_scan::scanToken(in, [&](const unsigned char* bytes, std::size_t count) { quote.take(bytes, count); });
    if (quote.cut() || quote.held().size() > longestInteger) refuseQuoted(in, "integer", quote);
    const char* text = quote.held().c_str();
    return narrowToInt32(in, stringToLongLong(in, text, quote.held().size()), text);
}

// The token that starts at the stream's next byte, as readWord takes it, but
// no more than `limit` bytes of it: false when a byte of the token lies past
// them, which is left unread.
bool readHeldToken(InStream& in, std::string& token, std::size_t limit) {
    using Access = stream_detail::BufferAccess;
    const unsigned char*& next = Access::next(in);
    for (;;) {
        const unsigned char* stop = scan_kernels::tokenEnd(next, Access::end(in));
        const std::size_t run = static_cast<std::size_t>(stop - next);
        const std::size_t room = limit - token.size();
        if (run > room) {
            token.append(reinterpret_cast<const char*>(next), room);
            next += room;
            return false;
        }
        token.append(reinterpret_cast<const char*>(next), run);
        next = stop;
        if (stop != Access::end(in) || !Access::refill(in)) return true;
    }
}

std::int32_t readIntegerHeldInFull(InStream& in) {
    if (in.seekEof()) in.refuse("Unexpected end of file - int32 expected");
    // seekEof leaves a byte that starts a token, as readWord takes it.
    std::string token(1, static_cast<char>(in.readByte()));
    if (!readHeldToken(in, token, heldTokenBytes)) {
        // Longer than any integer: the message shows, as the others do, the
        // text up to its first zero byte.
        in.refuse((std::string("Expected integer, but \"") + token.c_str() + "...\" found").c_str());
    }
    const char* text = token.c_str();
    return narrowToInt32(in, stringToLongLong(in, text, token.size()), text);
}

// The hot path of a big answer file: a token of one to ten digits after an
// optional minus, with no leading zero and no "-0", that lies whole in the
// buffer with the byte that ends it. Its value is the one the exact conversion
// gives, so it is read in place; anything else, and a token at a block's end,
// goes the general way from the same place, with nothing consumed but blanks.
template <std::int32_t (*readInFull)(InStream&)>
std::int32_t readIntegerWith(InStream& in) {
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

}  // namespace

std::int32_t InStream::readInteger() { return readIntegerWith<readIntegerInFull>(*this); }

std::int32_t InStream::readIntegerHeld() { return readIntegerWith<readIntegerHeldInFull>(*this); }

bool InStream::readCanonicalLine(int count, std::int64_t* values) {
    // The zero bytes after the block stop every scan there, short of a line feed.
    if (next == nullptr) return false;
    const unsigned char* p = next;
    for (int k = 0; k < count; ++k) {
        std::int32_t value;
        const unsigned char* const q = canonical_int32::read(p, value);
        if (q == nullptr || *q != (k + 1 < count ? ' ' : '\n')) return false;
        values[k] = value;
        p = q + 1;
    }
    assert(p <= end);
    next = p;
    return true;
}
