// The few ways a picture writes SVG: formatted pieces, canvas numbers, and
// paths. Every coordinate and length goes through the one canvas number
// writer, so every number written is finite, within reach of any renderer,
// and rounded by one rule.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

/// printf into the picture, for text and whole numbers: "%s", "%d" and "%%"
/// only; a canvas number is written by canvasNumber.
void appendFormat(std::string& svg, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// A canvas coordinate or length with `places` decimals (two, or none for
/// the canvas's own whole sizes): clamped to a million either way (0 for what
/// is not finite), then rounded, halves away from zero, as its product by
/// 10^places is in doubles ("0.13" for 0.125; "-0.13" for -0.125).
void appendCoordinate(std::string& svg, double value, int places = 2);
/// The same as a text of its own, for appendFormat's "%s".
std::string canvasNumber(double value, int places = 2);

/// A path through the points (x, y, x, y, ...), closed when asked.
void appendPath(std::string& svg, const char* classes, std::initializer_list<double> coordinates, bool closed);
/// The same through `count` coordinates.
void appendPath(std::string& svg, const char* classes, const double* coordinates, std::size_t count, bool closed);
