// How one segment is drawn on a canvas: its inner side (the left) as a strip,
// and the segment as an arrow, or, when it is too short for an arrowhead to
// show its direction, as a short stroke or a dot.
#pragma once

#include "picture/label_placement.h"

#include <string>

/// Below this canvas length a segment has no arrowhead and no strip.
constexpr double shortestArrow = 12;
constexpr double arrowheadSize = 10;       // canvas units, whatever the stroke
constexpr double widestArrowheadSize = 14;  // of the segment giving the largest distance
constexpr double stripWidth = 7;

/// The strip on the left of the world direction from (x1, y1) to (x2, y2),
/// given in canvas coordinates (whose y axis points down).
void appendInnerStrip(std::string& svg, const char* classes, double x1, double y1, double x2, double y2, double width);

/// Moves the canvas segment `shift` units towards its inner side.
void shiftInwards(double& x1, double& y1, double& x2, double& y2, double shift);
