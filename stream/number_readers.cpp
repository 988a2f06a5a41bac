#include "verdict/result_codes.h"
#include "stream/in_stream.h"

#include <cstring>
#include <limits>

namespace {

[[noreturn]] void refuseToken(InStream& in, const char* expected, const char* text) {
    in.quit(resultPresentationError,
            (std::string("Expected ") + expected + ", but \"" + text + "\" found").c_str());
}

// The only text whose magnitude does not fit the positive range of 64 bits.
constexpr char minInt64Text[] = "-9223372036854775808";

// Accepts exactly the canonical decimal forms of 64-bit integers (and the empty
// text, as 0); no library parser, so that nothing locale- or platform-dependent
// widens what is accepted.
std::int64_t stringToLongLong(InStream& in, const char* text) {
    if (std::strcmp(text, minInt64Text) == 0) return std::numeric_limits<std::int64_t>::min();
    std::size_t length = std::strlen(text);
    if (length == 0) return 0;
    if (length > 20) refuseToken(in, "integer", text);

    bool negative = length >= 2 && text[0] == '-';
    const char* digits = negative ? text + 1 : text;
    std::uint64_t magnitude = 0;
    std::size_t leadingZeros = 0;
    bool onlyZerosSoFar = true;
    for (const char* p = digits; *p != '\0'; ++p) {
        if (*p == '0' && onlyZerosSoFar) ++leadingZeros;
        else onlyZerosSoFar = false;
        if (*p < '0' || *p > '9') refuseToken(in, "integer", text);
        // Wraps modulo 2^64 on purpose: the wrapped value picks the message below.
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    if (magnitude >> 63) refuseToken(in, "integer", text);
    if (leadingZeros != 0 && !(magnitude == 0 && !negative && leadingZeros == 1)) {
        refuseToken(in, "integer", text);
    }
    std::int64_t value = static_cast<std::int64_t>(magnitude);
    if (negative) value = -value;
    if (length <= 18) return value;

    // 19 or 20 bytes: only here can the scan have wrapped, so the text must spell
    // the value back exactly.
    std::int64_t rest = negative ? -value : value;
    std::size_t unmatched = length;
    const std::size_t firstDigit = negative ? 1 : 0;
    bool same = true;
    while (rest != 0 && same) {
        if (unmatched == firstDigit || text[unmatched - 1] != '0' + rest % 10) same = false;
        --unmatched;
        rest /= 10;
    }
    if (value == 0) same = std::strcmp(text, "0") == 0;
    else if (same) same = unmatched == firstDigit;
    if (!same) refuseToken(in, "int64", text);
    return value;
}

}  // namespace

double InStream::readReal() {
    if (seekEof()) quit(resultPresentationError, "Unexpected end of file - double expected");
    std::string token = readWord();
    double value = 0;
    if (std::sscanf(token.c_str(), "%lf", &value) != 1) refuseToken(*this, "double", token.c_str());
    return value;
}

std::int32_t InStream::readInteger() {
    if (seekEof()) quit(resultPresentationError, "Unexpected end of file - int32 expected");
    std::string token = readWord();
    std::int64_t value = stringToLongLong(*this, token.c_str());
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        refuseToken(*this, "int32", token.c_str());
    }
    return static_cast<std::int32_t>(value);
}
