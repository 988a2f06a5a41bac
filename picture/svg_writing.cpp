#include "picture/svg_writing.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

namespace {

double onCanvas(double value) {
    if (!std::isfinite(value)) return 0;
    return std::max(-1e6, std::min(1e6, value));
}

// The value in steps of 10^-places, halves away from zero. The steps are
// those of the value times 10^places as a double, the same on every machine.
long long canvasSteps(double value, int places) {
    double scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    return std::llround(value * scale);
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
