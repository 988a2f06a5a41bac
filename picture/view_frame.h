// Where a picture puts the plane: the box of every segment of the answer, and
// the point unless it lies so far off that the segments would shrink to a
// dot, fitted into the plot area with the y axis turned up.
#pragma once

#include "picture/plane_view.h"
#include "picture/segment_choice.h"

namespace canvas {
constexpr double width = 800;
constexpr double height = 690;
constexpr double left = 40;
constexpr double right = 760;
constexpr double top = 140;
constexpr double bottom = 660;
}  // namespace canvas

struct ViewFrame {
    double scale = 1;
    double worldX = 0;   // the world point at the centre of the plot area
    double worldY = 0;
    bool pointFramed = true;

    /// The plane as the plot area shows it, the world point at its centre.
    PlaneView view() const {
        return {(canvas::left + canvas::right) / 2, (canvas::top + canvas::bottom) / 2, worldX, worldY, scale};
    }
    /// Canvas coordinates of a world point; the y axis points down on the canvas.
    double toCanvasX(double x) const { return view().toCanvasX(x); }
    double toCanvasY(double y) const { return view().toCanvasY(y); }
};

/// `bounds` is the box of every segment of the answer, empty when it has none.
ViewFrame frameFor(const PointJudgement& judgement, const PlaneBox& bounds);
