// The last step of the deepest point's program: the basis that the fast steps
// found, proved against every line in at least 113 bits, and put right where a
// line proves it wrong. By duality t* is the largest t of the bases whose
// normals hold 0 (a pair of opposite lines, or a triple that spans the plane):
// the best of a few lines is found among all of theirs, checked against every
// line at its point, and the worst line it fails joins the few, until none
// does. Only lines near the point are worked out in the fine arithmetic.
#pragma once

#include "region/program_line.h"

#include <cstdint>

namespace deepest_point_detail {

struct Refined {
    /// False when no basis was proved: the fast steps' figures stand.
    bool proved = false;
    long double t = 0;
    /// A bound on the rounding of t, which t* is at least but for it.
    long double tError = 0;
    /// How far any line's distance may exceed t at the point, for all the
    /// rounding can tell: t* lies at most that far above t.
    long double beyond = 0;
    /// The point, from the frame's origin: on a midline, the point of it
    /// nearest the mean.
    long double x = 0, y = 0;
    /// The places of the basis's segments, -1 past them.
    std::int32_t members[3] = {-1, -1, -1};
};

/// From the basis `members` (places of segments, `size` of them) and the fast
/// steps' point (x, y, t), over `count` segments.
Refined refineBasis(const std::int32_t* segments, std::int32_t count, const Frame& frame, const std::int32_t* members,
                    int size, const Point& found);

}  // namespace deepest_point_detail
