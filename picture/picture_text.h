// The text a picture writes: numbers in a compact form, lines from the files
// escaped and cut to a width, and the width such text takes on the canvas.
// Widths are estimates a little above what a sans-serif font takes, so that
// a box reserved for a text holds it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// At most ten significant digits, with an exponent where the number needs
/// one: "0.0010001185", "1414212596", "1.79769313e+308" (which reads back
/// as a finite number); "not finite" for what is not a number. A subnormal
/// takes no more digits than its shortest form that reads back ("1e-320").
/// `digits` at most 17.
std::string compactNumber(double value, int digits = 10);
/// The double such a text stands for, read as the checker reads a real.
double compactNumberValue(const std::string& text);

/// A coordinate of the point as read, where ten digits would hide what the
/// jury looks for (100000000.001 is not 100000000): the shortest form of 10
/// to 15 significant digits that reads back as the same double, or 15 digits;
/// for a subnormal, the shortest form that reads back ("5e-324",
/// "2.225073858507201e-308").
std::string pointCoordinate(double value);

/// The fewest significant digits, up to 17, that read back as the same
/// finite double: "5", "-9.499923998893286e-06", "1e-320".
std::string shortestNumber(double value);

/// "segments 3 and 7", "segments 3, 7 and 12": two or three places counted
/// from 0, told from 1.
std::string segmentsNamed(const std::vector<std::int32_t>& places);

/// Text ready for the SVG, with the width it takes.
struct TextRun {
    std::string markup;  // escaped for XML
    double width = 0;    // in canvas units
};

/// The estimated width of plain ASCII text at the given font size.
double textWidth(const std::string& ascii, double fontSize, bool bold = false);

/// ASCII text the program itself wrote, escaped for XML.
TextRun plainText(const std::string& ascii, double fontSize, bool bold = false);

/// A line from a file between double quotes, in the picture's form of the
/// text (verdict/text_escape.h): bytes that are not printable UTF-8, or that
/// XML cannot hold, are shown as \xNN, and a backslash as \\. Where it would
/// take more than `maxWidth`, cut between characters and ended with "…".
TextRun quotedLine(const std::string& line, double maxWidth, double fontSize);

/// Two runs one after the other.
TextRun operator+(TextRun left, const TextRun& right);
