#include "picture/picture_text.h"

#include "stream/real_text.h"
#include "verdict/number_text.h"
#include "verdict/utf8_character.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr double asciiEm = 0.62;  // the widest a digit or a lower-case letter gets
constexpr double capitalEm = 0.8;
constexpr double boldFactor = 1.1;
constexpr double wideEm = 1.0;  // any other character, and the widest letters, at most a full em

double asciiWidth(char c) {
    if (c == 'm' || c == 'w' || c == 'M' || c == 'W' || c == '@' || c == '%') return wideEm;
    if (c >= 'A' && c <= 'Z') return capitalEm;
    return asciiEm;
}

void escapeAscii(std::string& out, char c) {
    switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    default: out += c;
    }
}

// Text content only: the picture never puts such text in an attribute, so a
// double quote stays as it is.
// The length of the UTF-8 character at `at` that XML can hold and a font can
// show, or 0 when the byte there must be shown as \xNN.
std::size_t printableCharacter(const std::string& s, std::size_t at) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data()) + at;
    if (p[0] >= 0x20 && p[0] < 0x7f) return 1;
    if (p[0] < 0x80) return 0;
    const std::size_t length = utf8CharacterLength(p, s.size() - at);
    if (length == 0) return 0;
    std::uint32_t code = p[0] & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) code = code << 6 | (p[i] & 0x3f);
    // XML 1.0 has no room for U+FFFE and U+FFFF, and a C1 control shows as
    // nothing a reader can see.
    const bool allowed = !(code >= 0x80 && code <= 0x9f) && code != 0xfffe && code != 0xffff;
    return allowed ? length : 0;
}

// A subnormal holds fewer figures than ten digits show: 1e-320 is 2024 steps
// of 2^-1074, and "9.999888672e-321" adds figures that no neighbour needs to
// be told apart. It takes the fewest digits, up to `digits`, that read back as
// itself. Its neighbours lie equally far on both sides, so where some text of
// a length reads back, the rounded one of that length, the nearest, does too.
// A picture's normal double needs no search: where its shortest form has ten
// digits or fewer, "%.10g" prints that form; a number told in full (the
// report's depth) searches up to 17.
std::string fewestDigitsThatReadBack(double value, int digits) {
    for (int fewer = 1; fewer < digits; ++fewer) {
        const std::string text = generalText(value, fewer);
        if (compactNumberValue(text) == value) return text;
    }
    return generalText(value, digits);
}

}  // namespace

std::string compactNumber(double value, int digits) {
    if (!std::isfinite(value)) return "not finite";
    if (std::fpclassify(value) == FP_SUBNORMAL) return fewestDigitsThatReadBack(value, digits);
    std::string text;
    // Rounded up, the largest doubles would read back as infinite.
    do {
        text = generalText(value, digits--);
    } while (std::isinf(compactNumberValue(text)) && digits > 0);
    return text;
}

double compactNumberValue(const std::string& text) {
    double value = 0;
    realFromText(text.c_str(), value);
    return value;
}

std::string shortestNumber(double value) { return fewestDigitsThatReadBack(value, 17); }

std::string pointCoordinate(double value) {
    // Every subnormal reads back at 17 digits or fewer, and most need more than 15.
    if (std::fpclassify(value) == FP_SUBNORMAL) return compactNumber(value, 17);
    for (int digits = 10; digits < 15; ++digits) {
        const std::string text = compactNumber(value, digits);
        if (compactNumberValue(text) == value) return text;
    }
    return compactNumber(value, 15);
}

double textWidth(const std::string& ascii, double fontSize, bool bold) {
    double ems = 0;
    for (char c : ascii) ems += asciiWidth(c);
    return ems * fontSize * (bold ? boldFactor : 1);
}

TextRun plainText(const std::string& ascii, double fontSize, bool bold) {
    TextRun run;
    for (char c : ascii) escapeAscii(run.markup, c);
    run.width = textWidth(ascii, fontSize, bold);
    return run;
}

TextRun quotedLine(const std::string& line, double maxWidth, double fontSize) {
    const double ellipsis = wideEm * fontSize;
    TextRun run = plainText("\"", fontSize);
    // The run holds the opening quote; the closing one and the ellipsis must still fit.
    const double budget = maxWidth - textWidth("\"", fontSize) - ellipsis;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t length = printableCharacter(line, at);
        std::string shown;
        double width;
        if (length == 1 && line[at] == '\\') {
            // Doubled, so that a line's own "\x80" does not read as the escape of byte 0x80.
            shown = "\\\\";
            width = textWidth(shown, fontSize);
        } else if (length == 1) {
            escapeAscii(shown, line[at]);
            width = asciiWidth(line[at]) * fontSize;
        } else if (length > 1) {
            shown = line.substr(at, length);
            width = wideEm * fontSize;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(line[at]));
            shown = hex;
            width = textWidth(shown, fontSize);
        }
        if (run.width + width > budget) {
            run.markup += "\xe2\x80\xa6";  // …
            run.width += ellipsis;
            break;
        }
        run.markup += shown;
        run.width += width;
        at += length == 0 ? 1 : length;
    }
    return run + plainText("\"", fontSize);
}

TextRun operator+(TextRun left, const TextRun& right) {
    left.markup += right.markup;
    left.width += right.width;
    return left;
}

std::string segmentsNamed(const std::vector<std::int32_t>& places) {
    std::string named = "segments";
    for (std::size_t k = 0; k < places.size(); ++k) {
        named += k == 0 ? " " : k + 1 == places.size() ? " and " : ", ";
        named += std::to_string(places[k] + 1);
    }
    return named;
}
