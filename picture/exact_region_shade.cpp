#include "picture/exact_region_shade.h"

#include <algorithm>

ClippedRegion ExactRegionShade::within(double minX, double minY, double maxX, double maxY) const {
    // Only a view of no segment of any length, framing a point alone or one
    // spot and a point far off, reaches past the box of whole numbers.
    if (region_.halfPlaneCount() == 0) {
        return {RegionKind::area, {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}}};
    }
    // A bounded region inside the box is the one the decision kept: the walk
    // of a clip would cost as much as the decision again.
    if (region_.bounded() && region_.whole().kind != RegionKind::empty) {
        const ClippedRegion& whole = region_.whole();
        if (std::all_of(whole.polygon.begin(), whole.polygon.end(), [&](const PlanePoint& p) {
                return minX <= p.x && p.x <= maxX && minY <= p.y && p.y <= maxY;
            })) {
            return whole;
        }
    }
    return region_.clip(ClipBox::around(minX, minY, maxX, maxY));
}
