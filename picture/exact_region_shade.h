// The region of an answer's segments, decided exactly once, for a picture to
// shade: the executables that draw it hold the region code, the others only
// the interface.
#pragma once

#include "picture/region_shade.h"
#include "region/region.h"

#include <cstdint>
#include <optional>

class ExactRegionShade : public RegionShade {
public:
    /// From `count` segments x1 y1 x2 y2, which must outlive it.
    ExactRegionShade(const std::int32_t* segments, std::int32_t count)
        : own_(std::in_place, segments, count), region_(*own_) {}
    /// Of a region decided already, which must outlive it: no second region
    /// stands beside the first.
    explicit ExactRegionShade(const Region& region) : region_(region) {}
    ExactRegionShade(const ExactRegionShade&) = delete;
    ExactRegionShade& operator=(const ExactRegionShade&) = delete;
    RegionKind kind() const override { return region_.kind(); }
    const Region& region() const { return region_; }
    /// Within the box widened to whole numbers; the whole box when no segment
    /// has a length, however far beyond 64 bits the box reaches.
    ClippedRegion within(double minX, double minY, double maxX, double maxY) const override;

private:
    std::optional<Region> own_;
    const Region& region_;
};
