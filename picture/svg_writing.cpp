#include "picture/svg_writing.h"

#include "verdict/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

// The conversions the pictures use, each as glibc writes it: "%s", "%d" and
// "%.Nf", the last through the exact formatting, since other C runtimes round
// a double's expansion differently.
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
        } else if (*p == '.') {
            int places = 0;
            while (*++p >= '0' && *p <= '9') places = places * 10 + (*p - '0');
            svg += fixedText(va_arg(args, double), places);  // *p is the 'f'
        } else {
            svg += *p;  // "%%"
        }
    }
    va_end(args);
}

double onCanvas(double value) {
    if (!std::isfinite(value)) return 0;
    return std::max(-1e6, std::min(1e6, value));
}

// Written by hand: printf's exact conversion of a double is most of the cost
// of a picture's 16,000 numbers. The value is within a million, so its
// hundredths fit an integer.
void appendCoordinate(std::string& svg, double value) {
    long long hundredths = std::llround(onCanvas(value) * 100);
    if (hundredths < 0) {
        svg += '-';
        hundredths = -hundredths;
    }
    char digits[24];
    int at = sizeof digits;
    digits[--at] = static_cast<char>('0' + hundredths % 10);
    digits[--at] = static_cast<char>('0' + hundredths / 10 % 10);
    digits[--at] = '.';
    long long whole = hundredths / 100;
    do {
        digits[--at] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    svg.append(digits + at, sizeof digits - at);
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
