// Segments that lie on one line of the canvas and overlap would be drawn as
// one: each is moved aside, towards its own inner side, into a lane of its
// own, so that opposite segments part with their inner sides outwards and
// segments of one direction stand side by side.
#pragma once

#include <vector>

struct CanvasSegment {
    double x1, y1, x2, y2;  // canvas coordinates
};

/// How far to move each segment towards its inner side, in canvas units; 0
/// for those that overlap no other.
std::vector<double> laneShifts(const std::vector<CanvasSegment>& segments);
