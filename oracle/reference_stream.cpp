/*
 * Reads lines, words and numbers with getc, looking ahead and putting back what does not belong to
 * the item. The number reads call seekEof first, then take a token and convert it under strict
 * rules. A refusal leaves by exception with the stream standing where the reading stopped.
 */
#include "oracle/reference_stream.h"

#include "stream/in_stream.h"

#include <limits>

namespace {

constexpr int presentationError = 2;

bool isBlank(int c) { return c == 9 || c == 10 || c == 13 || c == 32; }
// getc gives the byte 255 as 255 and the real end as EOF, a negative number; both count as the
// end.
bool isEnd(int c) { return c == 26 || c == 255 || c == EOF; }

void putBack(int c, std::FILE* file) {
    if (c != EOF) std::ungetc(c, file);
}

[[noreturn]] void refuse(const std::string& message) { throw Refusal{presentationError, message}; }

[[noreturn]] void refuseToken(const char* expected, const std::string& text) {
    refuse(std::string("Expected ") + expected + ", but \"" + text + "\" found");
}

// Step by step as the conversion's rules are written, with no shortcut. Every
// byte of the token counts, a zero byte too; a message shows it up to that byte.
std::int64_t stringToLongLong(const std::string& s) {
    // Handled apart because its magnitude, 2^63, would be refused by the test of the top bit
    // below.
    if (s == "-9223372036854775808") return std::numeric_limits<std::int64_t>::min();
    const std::size_t length = s.size();
    if (length == 0) return 0;
    if (length > 20) refuseToken("integer", s.c_str());
    // A lone "-" does not count as a sign, so the digit test refuses it.
    const bool negative = length >= 2 && s[0] == '-';
    const std::size_t first = negative ? 1 : 0;
    std::uint64_t magnitude = 0;
    int leadingZeros = 0;
    bool allZeroSoFar = true;
    for (std::size_t i = first; i < length; ++i) {
        const char c = s[i];
        if (c == '0' && allZeroSoFar) ++leadingZeros;
        else allZeroSoFar = false;
        if (c < '0' || c > '9') refuseToken("integer", s.c_str());
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    }
    if (magnitude >> 63) refuseToken("integer", s.c_str());
    // Refuses "007" and also "-0"; the single "0" is the one token that may start with a zero.
    if (leadingZeros != 0 && !(s == "0")) refuseToken("integer", s.c_str());
    std::int64_t value = static_cast<std::int64_t>(magnitude);
    if (negative) value = -value;
    if (length <= 18) return value;
    // Twenty digits can wrap the 64-bit magnitude, so the value's digits are compared with the
    // token's from the right. "18446744073709551617" is 2^64 + 1 and wraps to 1, which passes the
    // test of the top bit, but its last digit 7 is not 1 and it is refused.
    std::int64_t rest = negative ? -value : value;
    std::size_t unmatched = length;
    while (rest != 0) {
        if (unmatched == first || s[unmatched - 1] != static_cast<char>('0' + rest % 10)) refuseToken("int64", s.c_str());
        --unmatched;
        rest /= 10;
    }
    if (unmatched != first || value == 0) refuseToken("int64", s.c_str());
    return value;
}

std::int32_t integerOf(const std::string& token) {
    const std::int64_t value = stringToLongLong(token);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        refuseToken("int32", token.c_str());
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

bool ReferenceStream::eof() {
    if (file == nullptr) return true;
    if (std::feof(file)) return true;
    int c = std::getc(file);
    // An end byte, 26 or 255, is consumed here, while any other byte is put back.
    if (isEnd(c)) return true;
    putBack(c, file);
    return false;
}

bool ReferenceStream::eoln() {
    if (file == nullptr) return true;
    int c = std::getc(file);
    if (c == 10 || isEnd(c)) return true;
    if (c == 13) {
        // Only 13 followed by 10 is a line end. Otherwise both bytes go back, the later one first,
        // because ungetc returns them in reverse order.
        int next = std::getc(file);
        if (next == 10) return true;
        putBack(next, file);
        putBack(c, file);
        return false;
    }
    putBack(c, file);
    return false;
}

// Needs an open file; the callers here test for null first.
void ReferenceStream::skipBlanks() {
    int c;
    do {
        c = std::getc(file);
    } while (isBlank(c));
    putBack(c, file);
}

bool ReferenceStream::seekEof() {
    if (file == nullptr) return true;
    skipBlanks();
    return eof();
}

std::string ReferenceStream::readString() {
    if (file == nullptr) refuse("Expected line");
    std::string line;
    int c;
    while ((c = std::getc(file)) != 10 && c != 13 && !isEnd(c)) line.push_back(static_cast<char>(c));
    // The loop has already consumed the byte that ended the line, so this looks at the one after
    // it. It takes the 10 of a 13 10 pair, and also a second 10: "a\n\nb" reads as "a" and then
    // "b".
    eoln();
    return line;
}

std::string ReferenceStream::readWord() {
    if (file == nullptr) refuse("Unexpected end of file - token expected");
    skipBlanks();
    int c = std::getc(file);
    if (isEnd(c)) refuse("Unexpected end of file - token expected");
    // Byte 26 means the end only in first place; further inside a token it is kept like any other
    // byte.
    std::string token(1, static_cast<char>(c));
    while (!isBlank(c = std::getc(file)) && c != 255 && c != EOF) token.push_back(static_cast<char>(c));
    putBack(c, file);
    return token;
}

double ReferenceStream::readReal() {
    if (seekEof()) refuse("Unexpected end of file - double expected");
    const std::string token = readWord();
    // Kept before the conversion, so that refused tokens are there too.
    if (realTokens != nullptr) realTokens->push_back(token);
    double value = 0;
    // A numeric beginning is enough for sscanf: "1.5abc" gives 1.5.
    if (std::sscanf(token.c_str(), "%lf", &value) != 1) refuseToken("double", token.c_str());
    return value;
}

std::int32_t ReferenceStream::readInteger() {
    if (seekEof()) refuse("Unexpected end of file - int32 expected");
    return integerOf(readWord());
}

std::int32_t ReferenceStream::readIntegerHeld() {
    // seekEof has skipped the blanks and put back a byte that is not an end, so the first getc
    // below yields the token's first byte.
    if (seekEof()) refuse("Unexpected end of file - int32 expected");
    // As readWord, for as long as the token stays within the bytes held.
    std::string token(1, static_cast<char>(std::getc(file)));
    int c;
    while (!isBlank(c = std::getc(file)) && c != 255 && c != EOF) {
        // Reached only when a further byte follows, so a token of exactly heldTokenBytes bytes is
        // still accepted.
        if (token.size() == heldTokenBytes) {
            putBack(c, file);
            refuse("Expected integer, but \"" + std::string(token.c_str()) + "...\" found");
        }
        token.push_back(static_cast<char>(c));
    }
    putBack(c, file);
    return integerOf(token);
}

std::string ReferenceStream::rest() {
    std::string bytes;
    if (file == nullptr) return bytes;
    // Stops at the real end alone: 26 and 255 are kept as bytes, which needs c to be an int.
    for (int c = std::getc(file); c != EOF; c = std::getc(file)) bytes.push_back(static_cast<char>(c));
    return bytes;
}
