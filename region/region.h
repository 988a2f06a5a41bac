// The region of a point answer: the points on the left of, or on, the line of
// every segment of non-zero length. Decided exactly, with integers only: empty,
// degenerate (a point, a segment, a ray or a line) or with area; bounded or
// not. The segments are sorted by slope once, in O(m log m); every question
// after that (the decision, the region clipped to a box) costs O(m).
#pragma once

#include "region/clipped_region.h"
#include "region/half_plane.h"

#include <cstdint>
#include <vector>

/// The closed box [minX, maxX] × [minY, maxY]; its bounds may lie far beyond 32 bits.
struct ClipBox {
    wide::Int<2> minX, minY, maxX, maxY;
    /// The square [-2^k, 2^k]², for k up to 100.
    static ClipBox square(int k);
    static ClipBox of(std::int64_t minX, std::int64_t minY, std::int64_t maxX, std::int64_t maxY);
    /// The box of whole numbers that holds [minX, maxX] × [minY, maxY], its
    /// bounds kept within ±4·10^18, for drawing.
    static ClipBox around(double minX, double minY, double maxX, double maxY);
};

class Region {
public:
    /// From `count` segments x1 y1 x2 y2, which must outlive the region: it
    /// keeps of each line only the segment's place and works out the line
    /// again where it needs it. Those of zero length are left out.
    Region(const std::int32_t* segments, std::int32_t count);

    RegionKind kind() const { return kind_; }
    bool bounded() const { return bounded_; }
    /// The half-planes that bound it: the segments of non-zero length.
    std::int64_t halfPlaneCount() const { return halfPlanes_; }

    ClippedRegion clip(const ClipBox& box) const;
    /// The whole region, when it is bounded and not let go, as clip would
    /// give it; otherwise empty.
    const ClippedRegion& whole() const { return whole_; }
    /// Lets the whole region go, for its room: clip gives it again.
    void letWholeGo() { whole_ = ClippedRegion(); }
    /// Of an empty region, two or three segments (counted from 0, -1 past
    /// them) whose lines hold the envelopes where they come nearest to
    /// leaving a point, in a walk of O(m): a lead for the few segments that
    /// alone leave no point, which the exact region of those alone confirms.
    void decisiveSegments(std::int32_t (&places)[3]) const;

private:
    struct Walk;
    /// `decisive`, when given, gets the decisive segments of an empty region.
    Walk walk(const ClipBox& box, std::int32_t* decisive = nullptr) const;
    /// Line k of the envelopes' lines: lower bounds first, then upper bounds.
    HalfPlane line(std::size_t k) const { return leftOf(segments_ + 4 * static_cast<std::size_t>(order_[k])); }
    void addSide(const HalfPlane& h, std::int32_t segment);
    void decide();

    const std::int32_t* segments_ = nullptr;
    // The lines as segments' places: b > 0 by slope rising, then b < 0 by
    // slope falling; one of each slope, the strictest.
    std::vector<std::int32_t> order_;
    std::size_t lowerCount_ = 0;
    std::size_t lineCount_ = 0;
    bool hasLeft_ = false;  // the strictest x >= bound, when there is one
    bool hasRight_ = false;  // the strictest x <= bound
    HalfPlane left_{};
    HalfPlane right_{};
    std::int32_t leftSegment_ = -1;
    std::int32_t rightSegment_ = -1;
    std::int64_t halfPlanes_ = 0;
    RegionKind kind_ = RegionKind::empty;
    bool bounded_ = false;
    ClippedRegion whole_;  // kept from the decision when bounded
};
