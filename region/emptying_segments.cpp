/*
 * Looks for two or three segments that by themselves leave no point, trying the deepest point's
 * basis first and the region's own decisive segments next. Each candidate set is copied out and
 * built into a Region of its own, so a lead is returned once that test confirms it. A count of 0
 * means that the region is not empty or that no lead held.
 */
#include "region/emptying_segments.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The fewest of up to three leads that alone leave no point: a pair first,
// then all three.
EmptyingSegments fewestOf(const std::int32_t (&leads)[3], const std::int32_t* segments) {
    std::int32_t held[3];
    int size = 0;
    for (std::int32_t place : leads) {
        // Leads {7, -1, 7} leave one place held, too few for either search below.
        if (place >= 0 && std::find(held, held + size, place) == held + size) held[size++] = place;
    }
    // Rising, by hand: a sort of three is a few swaps.
    for (int p = 1; p < size; ++p) {
        for (int q = p; q > 0 && held[q - 1] > held[q]; --q) std::swap(held[q - 1], held[q]);
    }
    EmptyingSegments found;
    for (int p = 0; p < size && found.count == 0; ++p) {
        for (int q = p + 1; q < size && found.count == 0; ++q) {
            const std::int32_t pair[2] = {held[p], held[q]};
            if (!leaveNoPoint(segments, pair, 2)) continue;
            found.places[0] = pair[0];
            found.places[1] = pair[1];
            found.count = 2;
        }
    }
    if (found.count == 0 && size == 3 && leaveNoPoint(segments, held, 3)) {
        std::copy(held, held + 3, found.places);
        found.count = 3;
    }
    return found;
}

}  // namespace

bool leaveNoPoint(const std::int32_t* segments, const std::int32_t* places, int count) {
    // Room for three segments of four values, so `count` must not exceed 3.
    std::int32_t alone[12];
    for (int k = 0; k < count; ++k) std::memcpy(alone + 4 * k, segments + 4 * static_cast<std::size_t>(places[k]), 16);
    return Region(alone, count).kind() == RegionKind::empty;
}

EmptyingSegments findEmptyingSegments(const Region& region, const DeepestPoint* deepest,
                                      const std::int32_t* segments) {
    if (region.kind() != RegionKind::empty) return {};
    if (deepest != nullptr) {
        // An unbounded result's basis is all -1, which yields count 0 and falls through to the
        // decisive segments.
        const EmptyingSegments fromBasis = fewestOf(deepest->basis, segments);
        if (fromBasis.count > 0) return fromBasis;
    }
    std::int32_t decisive[3];
    region.decisiveSegments(decisive);
    return fewestOf(decisive, segments);
}
