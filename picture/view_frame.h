// Where a picture puts the plane: the frame of the drawn segments, and of the
// point unless it lies so far off that the region would shrink to a dot, fitted
// into the canvas with the y axis turned up.
#pragma once

#include "picture/segment_choice.h"

namespace canvas {
constexpr double width = 800;
constexpr double height = 660;
constexpr double left = 40;
constexpr double right = 760;
constexpr double top = 110;
constexpr double bottom = 630;
}  // namespace canvas

struct ViewFrame {
    double scale = 1;
    double worldX = 0;   // the world point at the centre of the plot area
    double worldY = 0;
    bool pointFramed = true;

    /// Canvas coordinates of a world point; the y axis points down on the canvas.
    double toCanvasX(double x) const { return (canvas::left + canvas::right) / 2 + (x - worldX) * scale; }
    double toCanvasY(double y) const { return (canvas::top + canvas::bottom) / 2 - (y - worldY) * scale; }
};

ViewFrame frameFor(const PointJudgement& judgement, const std::vector<ChosenSegment>& segments);
