// t*, the smallest over all points of the largest signed distance to the
// segments' lines, the slow, obvious way, as the reference of the linear
// program, in 113-bit floating point, bounded from both sides: every triple of
// lines whose normals span the plane, and every pair of opposite lines, fixes
// a t that t* is at least (the largest of them is t*, by duality); the largest
// distance at every point where three lines are equally far, or on a pair's
// midline, is at least t* (the smallest of them is t*). O(m⁴); for small
// answers only.
#pragma once

#include <cstdint>

struct ReferenceDepth {
    /// No pair of opposite normals and no triple that spans the plane: the
    /// largest distance falls without bound.
    bool unbounded = false;
    long double lower = 0;
    long double upper = 0;
    /// A bound on the rounding of either.
    long double rounding = 0;
};

ReferenceDepth referenceDepth(const std::int32_t* segments, std::int32_t count);
