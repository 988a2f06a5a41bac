// The region of an answer's segments, decided exactly once, for a picture to
// shade: the executables that draw it hold the region code, the others only
// the interface.
#pragma once

#include "picture/region_shade.h"
#include "region/region.h"

#include <cstdint>

class ExactRegionShade : public RegionShade {
public:
    /// From `count` segments x1 y1 x2 y2, which need not outlive it.
    ExactRegionShade(const std::int32_t* segments, std::int32_t count) : region_(segments, count) {}
    RegionKind kind() const override { return region_.kind(); }
    /// Within the box widened to whole numbers; the whole box when no segment
    /// has a length, however far beyond 64 bits the box reaches.
    ClippedRegion within(double minX, double minY, double maxX, double maxY) const override;

private:
    Region region_;
};
