#include "stream/real_text.h"

#include <cstdint>
#include <cstring>
#include <limits>

#ifdef _WIN32
#include <charconv>
#else
#include <cstdlib>
#endif

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (lower(c) >= 'a' && lower(c) <= 'f'); }

// Matches `word` (lower case) case-insensitively at `p`.
bool startsWith(const char* p, const char* word) {
    for (; *word != '\0'; ++p, ++word) {
        if (lower(*p) != *word) return false;
    }
    return true;
}

double withSign(double magnitude, bool negative) { return negative ? -magnitude : magnitude; }

#ifdef _WIN32
// Where the correctly rounded value is out of range, the conversion only says
// so; whether it is infinite or zero follows from the position of the first
// significant digit with the exponent, which then lies hundreds of places away
// from the point (a hexadecimal digit is four binary places against the power
// of two). Saturating keeps any count of digits safe.
bool overflows(const char* digits, bool hex) {
    const char* p = digits;
    auto isMantissaDigit = [hex](char c) { return hex ? isHexDigit(c) : isDigit(c); };
    long long place = 0;  // of the first significant digit, in digits, relative to the point
    bool seenPoint = false;
    bool seenSignificant = false;
    for (;; ++p) {
        if (*p == '.' && !seenPoint) {
            seenPoint = true;
        } else if (isMantissaDigit(*p)) {
            if (*p != '0') seenSignificant = true;
            if (!seenPoint && seenSignificant) ++place;
            if (seenPoint && !seenSignificant) --place;
        } else {
            break;
        }
        if (place > 1000000000 || place < -1000000000) return place > 0;
    }
    long long exponent = 0;
    if (lower(*p) == (hex ? 'p' : 'e')) {
        const char* e = p + 1;
        const bool negative = *e == '-';
        if (*e == '-' || *e == '+') ++e;
        for (; isDigit(*e) && exponent < 1000000000000LL; ++e) exponent = exponent * 10 + (*e - '0');
        if (negative) exponent = -exponent;
    }
    return (hex ? place * 4 : place) + exponent > 0;
}

// The number after the sign ("0x" included), read by the standard conversion,
// which rounds correctly but leaves the value alone when it is out of range.
double convert(const char* number, bool hex) {
    const char* digits = hex ? number + 2 : number;
    double value = 0;
    const std::from_chars_result read = std::from_chars(digits, digits + std::strlen(digits), value,
                                                        hex ? std::chars_format::hex : std::chars_format::general);
    if (read.ec == std::errc::result_out_of_range) {
        return overflows(digits, hex) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    // Only "0x." with no digit after it gets here unread: glibc reads its "0".
    if (read.ec != std::errc()) return 0.0;
    return value;
}

#else
// The C library's own conversion is the very reference, and in a static
// executable the standard one would bring a quarter of a megabyte of pages
// into every run.
double convert(const char* number, bool) { return std::strtod(number, nullptr); }
#endif

}  // namespace

bool realFromText(const char* text, double& value) {
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;

    // glibc takes the letters one at a time with no way back: "infinit" is no number.
    if (lower(*p) == 'n') {
        if (!startsWith(p, "nan")) return false;
        value = withSign(std::numeric_limits<double>::quiet_NaN(), negative);
        return true;
    }
    if (lower(*p) == 'i') {
        if (!startsWith(p, "inf")) return false;
        if (lower(p[3]) == 'i' && !startsWith(p + 3, "inity")) return false;
        value = withSign(std::numeric_limits<double>::infinity(), negative);
        return true;
    }
    if (*p == '0' && lower(p[1]) == 'x') {
        // "0x" must be followed by a digit or the point; "0x." alone reads as 0.
        if (!isHexDigit(p[2]) && p[2] != '.') return false;
        value = withSign(convert(p, true), negative);
        return true;
    }
    if (!isDigit(*p) && !(*p == '.' && isDigit(p[1]))) return false;
    value = withSign(convert(p, false), negative);
    return true;
}
