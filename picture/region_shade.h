// The exact region of an answer as a picture shades it, in place of the
// strips along the segments: one polygon, cut to what a view shows, or a thick
// line or a dot where it has no area to see. The picture asks a RegionShade
// for the region within a box of the plane and never decides it itself, so
// that an executable that draws only the strips holds no region code.
#pragma once

#include "picture/label_placement.h"
#include "picture/plane_view.h"
#include "region/clipped_region.h"

#include <string>

class RegionShade {
public:
    virtual ~RegionShade() = default;
    /// The kind of the whole region, in the plane.
    virtual RegionKind kind() const = 0;
    /// The region within [minX, maxX] × [minY, maxY], or within a box a little larger.
    virtual ClippedRegion within(double minX, double minY, double maxX, double maxY) const = 0;
};

/// Shades the part of the region that the canvas box `clip` of the view
/// shows; the kind of what was drawn there (empty when nothing was).
RegionKind shadeRegion(std::string& svg, const RegionShade& region, const PlaneView& view, const Box& clip);
