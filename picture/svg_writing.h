// The few ways a picture writes SVG: formatted pieces, canvas coordinates with
// two decimals, and paths. Every number written is finite.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

/// printf into the picture, for the few numbers of fixed form: "%s", "%d", "%.Nf" and "%%" only.
void appendFormat(std::string& svg, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// A canvas coordinate, kept finite and within reach of any renderer.
double onCanvas(double value);

/// A canvas coordinate with two decimals.
void appendCoordinate(std::string& svg, double value);

/// A path through the points (x, y, x, y, ...), closed when asked.
void appendPath(std::string& svg, const char* classes, std::initializer_list<double> coordinates, bool closed);
/// The same through `count` coordinates.
void appendPath(std::string& svg, const char* classes, const double* coordinates, std::size_t count, bool closed);
