// The deepest point's basis against a bound, decided exactly. Every basis
// whose normals hold 0 (two opposite lines, or three that span the plane)
// fixes a t that t* is at least, whether or not it is the one that fixes t*;
// so a basis at or above the bound proves that every point lies that far
// from some line. Its t is integers over one square root per line, and its
// side of a dyadic bound is the sign of a sum of square roots
// (root_sum_sign.h).
#pragma once

#include <cstdint>

/// Whether some pair of opposite lines or spanning triple among the segments
/// at `places` (counted from 0, -1 past them) fixes a t at or above `bound`,
/// a finite double: the proof that no point's largest signed distance is
/// below `bound`.
bool basisReaches(const std::int32_t* segments, const std::int32_t (&places)[3], double bound);
