// A zoom on the point, for a fault too small for the main view: the point,
// the segment giving the largest signed distance with its line and the
// tolerance as a band beside it, the segments near them, the distance
// written, and a scale bar. It stands right of the plot, and the main view
// marks where it looks.
#pragma once

#include "picture/label_placement.h"
#include "picture/region_shade.h"
#include "picture/segment_choice.h"
#include "picture/view_frame.h"

#include <string>

namespace insetPanel {
constexpr double left = 790;
constexpr double top = canvas::top;
constexpr double width = 330;
constexpr double height = 300;
constexpr Box box{left, top, left + width, top + height};
}  // namespace insetPanel

/// Whether the point's distance from the line of the segment giving the
/// largest signed distance is below a few canvas units of the main view.
bool needsInset(const PointJudgement& judgement, const ViewFrame& frame);

/// Draws the inset and the mark in the main view; the mark's box, for the
/// main view's labels to stay clear of. The region, when given, is shaded in
/// place of the segments' strips.
Box drawInset(std::string& svg, const PointJudgement& judgement, const SegmentChoice& choice, const ViewFrame& frame,
              const RegionShade* region);
