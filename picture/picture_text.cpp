#include "picture/picture_text.h"

#include "stream/real_text.h"
#include "verdict/number_text.h"
#include "verdict/text_escape.h"
#include "verdict/xml_escape.h"

#include <cmath>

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
    xmlSafeWrite(run.markup, ascii.c_str(), XmlEncoding::utf8);
    run.width = textWidth(ascii, fontSize, bold);
    return run;
}

TextRun quotedLine(const std::string& line, double maxWidth, double fontSize) {
    const double quote = textWidth("\"", fontSize);
    // A character outside ASCII takes at most a full em; an escape is ASCII.
    const PieceWeight width = {[](const std::string& piece, double size) {
                                   return static_cast<unsigned char>(piece[0]) < 0x80 ? textWidth(piece, size)
                                                                                       : wideEm * size;
                               },
                               fontSize};
    const TextCut cut = cutText(line, line.size(), TextForm::picture, maxWidth - 2 * quote, wideEm * fontSize, width);
    TextRun run;
    xmlSafeWrite(run.markup, cut.shown.c_str(), XmlEncoding::utf8);
    run.width = cut.weight;
    if (!cut.whole) {
        run.markup += "\xe2\x80\xa6";  // …
        run.width += wideEm * fontSize;
    }
    return plainText("\"", fontSize) + run + plainText("\"", fontSize);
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
