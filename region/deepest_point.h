// The deepest point of a point answer's region: the centre of the largest disc
// on the left of every segment's line, or, for a region that is empty, the
// point whose largest signed distance is the smallest. That smallest largest
// distance, t*, is a linear program in (x, y, t): minimise t with every
// segment's signed distance at most t. Seidel's randomised incremental
// algorithm solves it in long double in expected O(m), in a fixed order, so
// every run gives the same point; the basis it ends on (the two or three
// lines that fix t*) is then proved against every line in 113 bits, and put
// right where a line proves it wrong (basis_refinement.h): t* comes from that
// basis's exact integers over one square root per line. Nothing here judges a
// point as the checker does: that is the caller's.
#pragma once

#include <cstdint>

struct DeepestPoint {
    /// Every disc fits (t* is minus infinity): the lines' normals lie in an
    /// open half-plane, or no segment has a non-zero length.
    bool unbounded = true;
    /// −t*: the radius of the largest disc in the region, negative when the
    /// region is empty. Bounded only.
    long double depth = 0;
    /// How far −t* may lie above `depth`: the rounding of the basis's t, which
    /// t* is at least where the basis's normals span the plane.
    long double depthAbove = 0;
    /// How far −t* may lie below `depth`: that rounding, and how far the
    /// lines may pass beyond t at the point, for all the rounding can tell.
    long double depthBelow = 0;
    /// Where t* is reached; where it is reached along a segment, a ray or a
    /// line, the point of it nearest the mean of the segments' endpoints.
    long double x = 0;
    long double y = 0;
    /// The segments, counted from 0 in the caller's order, of the basis the
    /// program ended on (the lines that fix t*), -1 past them; bounded only.
    /// Proved or not, they are a lead: whether they alone leave no point is
    /// for the exact region to say.
    std::int32_t basis[3] = {-1, -1, -1};
};

/// The deepest point of the region of `count` segments x1 y1 x2 y2 (those of
/// zero length left out). The segments are shuffled in place for the
/// algorithm's random order and put back as they were before it returns; it
/// takes no memory a segment beyond them.
DeepestPoint findDeepestPoint(std::int32_t* segments, std::int32_t count);
