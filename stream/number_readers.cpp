#include "stream/in_stream.h"

#include "stream/byte_classes.h"
#include "stream/integer_reading.h"
#include "stream/real_summary.h"
#include "stream/token_scan.h"

#include <cstring>
#include <limits>

namespace {

[[noreturn]] void refuseToken(InStream& in, const char* expected, const char* text) {
    in.refuse((std::string("Expected ") + expected + ", but \"" + text + "\" found").c_str());
}

}  // namespace

namespace integer_reading {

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

}  // namespace integer_reading

using integer_reading::narrowToInt32;
using integer_reading::stringToLongLong;

namespace {

[[noreturn]] void refuseQuoted(InStream& in, const char* expected, token_scan::Quote& quote) {
    in.refuse(quote.message(expected));
}

}  // namespace

double InStream::readReal() {
    if (seekEof()) refuse("Unexpected end of file - double expected");
    RealSummary summary;
    token_scan::Quote quote(*this);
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
constexpr std::size_t longestInteger = sizeof integer_reading::minInt64Text - 1;

// Every token but the common one, as the reader is specified: the fast path
// (integer_reading.h) meets this only at a block's end or for an odd token.
std::int32_t readIntegerInFull(InStream& in) {
    if (in.seekEof()) in.refuse("Unexpected end of file - int32 expected");
    token_scan::Quote quote(in);
    token_scan::scanToken(in, [&](const unsigned char* bytes, std::size_t count) { quote.take(bytes, count); });
    if (quote.cut() || quote.held().size() > longestInteger) refuseQuoted(in, "integer", quote);
    const char* text = quote.held().c_str();
    return narrowToInt32(in, stringToLongLong(in, text, quote.held().size()), text);
}

}  // namespace

std::int32_t InStream::readInteger() { return integer_reading::readIntegerWith<readIntegerInFull>(*this); }
