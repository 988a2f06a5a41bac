#include "picture/svg_writing.h"

#include "verdict/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

namespace {

double onCanvas(double value) {
    if (!std::isfinite(value)) return 0;
    return std::max(-1e6, std::min(1e6, value));
}

// The value in steps of 10^-places, rounded from its exact value, halves away
// from zero. The product rounded to a double lies on the same side of a half
// step as the exact one, or on it; only then is the exact expansion asked,
// unless the value itself is a half step, which a double is only as an odd
// multiple of 2^-(places + 1) (0.125 for two places).
long long canvasSteps(double value, int places) {
    double scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const double product = value * scale;
    const double steps = std::round(product);
    if (std::fabs(product - steps) != 0.5 || std::fabs(std::fmod(std::ldexp(value, places + 1), 2)) == 1) {
        return static_cast<long long>(steps);
    }
    // Not a tie, so printf's rounding, ties to even, gives the nearest.
    std::string digits = fixedText(value, places);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    return std::stoll(digits);
}

}  // namespace

// The conversions the pictures use, each as glibc writes it.
void appendFormat(std::string& svg, const char* format, ...) {
    va_list args;
    va_start(args, format);
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            svg += *p;
            continue;
        }
        ++p;
        if (*p == 's') {
            svg += va_arg(args, const char*);
        } else if (*p == 'd') {
            svg += std::to_string(va_arg(args, int));
        } else {
            svg += *p;  // "%%"
        }
    }
    va_end(args);
}

// Written by hand: printf's exact conversion of a double is most of the cost
// of a picture's 16,000 numbers. The value is within a million, so its
// hundredths fit an integer.
void appendCoordinate(std::string& svg, double value, int places) {
    long long steps = canvasSteps(onCanvas(value), places);
    if (steps < 0) {
        svg += '-';
        steps = -steps;
    }
    char digits[32];
    int at = sizeof digits;
    for (int i = 0; i < places; ++i) {
        digits[--at] = static_cast<char>('0' + steps % 10);
        steps /= 10;
    }
    if (places > 0) digits[--at] = '.';
    do {
        digits[--at] = static_cast<char>('0' + steps % 10);
        steps /= 10;
    } while (steps != 0);
    svg.append(digits + at, sizeof digits - at);
}

std::string canvasNumber(double value, int places) {
    std::string text;
    appendCoordinate(text, value, places);
    return text;
}

void appendPath(std::string& svg, const char* classes, std::initializer_list<double> coordinates, bool closed) {
    appendPath(svg, classes, coordinates.begin(), coordinates.size(), closed);
}

void appendPath(std::string& svg, const char* classes, const double* coordinates, std::size_t count, bool closed) {
    svg += "<path class=\"";
    svg += classes;
    svg += "\" d=\"";
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 2 == 0) svg += i == 0 ? 'M' : 'L';
        else svg += ' ';
        appendCoordinate(svg, coordinates[i]);
    }
    svg += closed ? "z\"/>\n" : "\"/>\n";
}
