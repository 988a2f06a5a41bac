// What a region looks like once clipped to a box, apart from how it was
// decided, so that a picture can shade it without holding the exact code.
#pragma once

#include <vector>

enum class RegionKind { empty, degenerate, area };

struct PlanePoint {
    double x;
    double y;
};

/// The region within a box: its kind there, and its boundary, counter-clockwise,
/// each corner exact but rounded to doubles, equal neighbours merged. A
/// degenerate region gives its one point or the two ends of its segment.
struct ClippedRegion {
    RegionKind kind = RegionKind::empty;
    std::vector<PlanePoint> polygon;
};
