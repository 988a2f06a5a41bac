// The region of a point answer decided the slow, obvious way, as the reference
// of the exact decision: every pair of a lower and an upper bound eliminates y
// (and then x) in exact integers, and what is left is an interval on a line.
// O(m²); for small answers only.
#pragma once

#include "region/region.h"

#include <cstdint>

struct ReferenceRegion {
    RegionKind kind = RegionKind::empty;
    bool bounded = false;
};

ReferenceRegion referenceRegion(const std::int32_t* segments, std::int32_t count);
