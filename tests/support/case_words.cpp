/*
 * Turns bytes into words of printable ASCII and back. Reading goes from splitWords, which skips
 * the blanks, to readWord, which takes a bare word whole or joins quoted pieces, each decoded and
 * repeated by readPiece. They share one index, at, left just past what was taken, so that the next
 * step starts there. Writing goes through wordOf, which picks the bare form or cuts the bytes into
 * plain stretches and counted repeats that readWord turns back into the same bytes.
 */
#include "tests/support/case_words.h"

#include <cstdio>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Long words are quoted, so that their repeats are counted.
bool standsBare(const std::string& bytes) {
    if (bytes.empty() || bytes.size() > 64 || bytes[0] == '#') return false;
    for (char c : bytes) {
        // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it
        // is unsigned, they fail the second. A quote must not pass, since readWord refuses one
        // inside a bare word.
        if (c <= ' ' || c > '~' || c == '"') return false;
    }
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One quoted piece from the opening quote at `at`, repeats included.
std::optional<std::string> readPiece(const std::string& line, std::size_t& at, std::string& error) {
    std::string piece;
    for (++at;; ++at) {
        if (at >= line.size()) {
            error = "a quote that is never closed";
            return std::nullopt;
        }
        const char c = line[at];
        if (c == '"') break;
        if (c != '\\') {
            piece += c;
            continue;
        }
        if (++at >= line.size()) {
            error = "a backslash at the end of the line";
            return std::nullopt;
        }
        switch (line[at]) {
            case '\\': piece += '\\'; break;
            case '"': piece += '"'; break;
            case 'n': piece += '\n'; break;
            case 'r': piece += '\r'; break;
            case 't': piece += '\t'; break;
            case 'x': {
                // A missing digit counts as -1, like a wrong one, so a line that ends in \x4 is an
                // error and nothing past its end is read.
                const int high = at + 1 < line.size() ? hexDigit(line[at + 1]) : -1;
                const int low = at + 2 < line.size() ? hexDigit(line[at + 2]) : -1;
                if (high < 0 || low < 0) {
                    error = "\\x without two hexadecimal digits";
                    return std::nullopt;
                }
                piece += static_cast<char>(high * 16 + low);
                at += 2;
                break;
            }
            default: error = std::string("an unknown escape \\") + line[at]; return std::nullopt;
        }
    }
    ++at;
    if (at >= line.size() || line[at] != '*') return piece;
    std::size_t times = 0, digits = 0;
    for (++at; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at, ++digits) {
        times = times * 10 + static_cast<std::size_t>(line[at] - '0');
    }
    // Ten digits are at most 9999999999, which a 64-bit size_t holds, so the limit keeps times
    // from wrapping round there.
    if (digits == 0 || digits > 10) {
        error = "a repeat without its count";
        return std::nullopt;
    }
    // Doubled, not appended piece by piece: a count may be hundreds of millions.
    const std::size_t size = piece.size() * times;
    // For "ab"*5 the size is 10: the text grows from 2 bytes to 4 and 8, stops because 16 would be
    // too long, and takes the last 2 from its own front. A count of 0 leaves it empty.
    std::string repeated;
    repeated.reserve(size);
    if (times > 0) repeated = piece;
    while (!repeated.empty() && repeated.size() * 2 <= size) repeated += repeated;
    repeated.append(repeated, 0, size - repeated.size());
    return repeated;
}

std::string quotedPiece(const std::string& bytes) {
    std::string text = "\"";
    for (char c : bytes) {
        switch (c) {
            case '\\': text += "\\\\"; break;
            case '"': text += "\\\""; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            default:
                if (c >= ' ' && c <= '~') {
                    text += c;
                } else {
                    char escape[5];
                    // Without the cast a negative char would be widened to eight hexadecimal
                    // digits; with it the escape is four characters, which with the final zero
                    // fill the array.
                    std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(c));
                    text += escape;
                }
        }
    }
    return text + "\"";
}

// Repeats shorter than this are written out: they read better as they stand.
constexpr std::size_t shortestRepeat = 32;
// Long enough for a line of a segment or a pattern of blanks, short enough to
// look for at every byte.
constexpr std::size_t longestUnit = 32;
// Once a unit covers this much, wordOf tries no longer ones, each of which could scan the same
// long stretch again.
constexpr std::size_t longRepeat = 4096;

}  // namespace

std::optional<std::string> readWord(const std::string& line, std::size_t& at, std::string& error) {
    if (line[at] != '"') {
        const std::size_t start = at;
        while (at < line.size() && !isBlank(line[at])) {
            if (line[at] == '"') {
                error = "a quote inside a bare word";
                return std::nullopt;
            }
            ++at;
        }
        return line.substr(start, at - start);
    }
    std::string bytes;
    for (;;) {
        const std::optional<std::string> piece = readPiece(line, at, error);
        if (!piece) return std::nullopt;
        bytes += *piece;
        if (at >= line.size() || isBlank(line[at])) return bytes;
        if (line[at] != '+' || at + 1 >= line.size() || line[at + 1] != '"') {
            error = "quoted pieces must be joined by + and end at a blank";
            return std::nullopt;
        }
        ++at;
    }
}

std::optional<std::vector<std::string>> splitWords(const std::string& line, std::string& error) {
    std::vector<std::string> words;
    for (std::size_t at = 0;;) {
        while (at < line.size() && isBlank(line[at])) ++at;
        if (at >= line.size()) return words;
        std::optional<std::string> word = readWord(line, at, error);
        if (!word) return std::nullopt;
        words.push_back(std::move(*word));
    }
}

std::string wordOf(const std::string& bytes) {
    if (standsBare(bytes)) return bytes;
    std::string word, plain;
    const auto flushPlain = [&] {
        if (plain.empty()) return;
        word += (word.empty() ? "" : "+") + quotedPiece(plain);
        plain.clear();
    };
    for (std::size_t at = 0; at < bytes.size();) {
        // The unit of up to a few bytes whose repeats from here cover the
        // most; the first that covers a long stretch will do.
        std::size_t bestUnit = 0, bestTimes = 0;
        for (std::size_t unit = 1; unit <= longestUnit && at + unit <= bytes.size() && bestTimes * bestUnit < longRepeat;
             ++unit) {
            std::size_t end = at + unit;
            while (end < bytes.size() && bytes[end] == bytes[end - unit]) ++end;
            // Only whole repeats count: abcabcab with a unit of 3 gives 8 / 3 = 2, and the last
            // two bytes are left for the next round.
            const std::size_t times = (end - at) / unit;
            // Strictly more, so that of units covering the same stretch the shortest wins: 40
            // times z is a unit of 1, not of 2.
            if (times * unit > bestTimes * bestUnit) {
                bestUnit = unit;
                bestTimes = times;
            }
        }
        // A unit of 32 bytes seen once already covers 32, so the length alone would not show a
        // repeat.
        if (bestTimes > 1 && bestTimes * bestUnit >= shortestRepeat) {
            flushPlain();
            word += (word.empty() ? "" : "+") + quotedPiece(bytes.substr(at, bestUnit)) + "*" + std::to_string(bestTimes);
            at += bestTimes * bestUnit;
        } else {
            plain += bytes[at++];
        }
    }
    flushPlain();
    return word.empty() ? "\"\"" : word;
}
