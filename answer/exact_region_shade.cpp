#include "answer/exact_region_shade.h"

ClippedRegion ExactRegionShade::within(double minX, double minY, double maxX, double maxY) const {
    // Only a view of no segment of any length, framing a point alone or one
    // spot and a point far off, reaches past the box of whole numbers.
    if (region_.halfPlaneCount() == 0) {
        return {RegionKind::area, {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}}};
    }
    return region_.clip(ClipBox::around(minX, minY, maxX, maxY));
}
