// The exact predicates of the region: a segment's closed left side as the
// half-plane a·x + b·y + c >= 0, the intersection point of two lines in
// homogeneous form, and the side of a line that such a point lies on. Bit
// budgets, for 32-bit coordinates and bounds of a clipping box up to 2^100:
// a and b 33 bits, c 101 bits; X and Y of a point 135 bits, W 67 bits; a
// side 169 bits; an order of two points by x 203 bits.
#pragma once

#include "region/wide_int.h"

#include <cstdint>

/// a·x + b·y + c >= 0 with (a, b) != (0, 0).
struct HalfPlane {
    std::int64_t a;
    std::int64_t b;
    wide::Int<2> c;
};

/// The left of the directed segment x1 y1 x2 y2, its line included; the
/// segment must have a non-zero length.
inline HalfPlane leftOf(const std::int32_t* s) {
    const std::int64_t dx = std::int64_t{s[2]} - s[0], dy = std::int64_t{s[3]} - s[1];
    // dy·x1 − dx·y1: two products of 33 and 32 bits, 66 bits in all. The
    // region works every line out again where it meets it, so this is done
    // in one double limb, not limb by limb.
    __extension__ typedef __int128 DoubleLimb;
    const DoubleLimb value = DoubleLimb{dy} * s[0] - DoubleLimb{dx} * s[1];
    wide::Int<2> c;
    c.limb[0] = static_cast<std::uint64_t>(value);
    c.limb[1] = static_cast<std::uint64_t>(value >> 64);
    return {-dy, dx, c};
}

/// x >= bound, x <= bound, y >= bound and y <= bound.
inline HalfPlane rightOfX(const wide::Int<2>& bound) { return {1, 0, -bound}; }
inline HalfPlane leftOfX(const wide::Int<2>& bound) { return {-1, 0, bound}; }
inline HalfPlane aboveY(const wide::Int<2>& bound) { return {0, 1, -bound}; }
inline HalfPlane belowY(const wide::Int<2>& bound) { return {0, -1, bound}; }

/// The point (X/W, Y/W), W > 0.
struct ExactPoint {
    wide::Int<3> x;
    wide::Int<3> y;
    wide::Int<2> w;
};

/// The sign of a_p·b_q − a_q·b_p: 0 for parallel lines, 1 when q turns left of p.
inline int turn(const HalfPlane& p, const HalfPlane& q) { return wide::productDifferenceSign(p.a, q.b, q.a, p.b); }

/// Of two half-planes whose normals point the same way, whether p leaves out
/// more than q: c_p·k_q − c_q·k_p against the sign of k, k being b, or a for
/// lines parallel to the y axis.
inline bool stricter(const HalfPlane& p, const HalfPlane& q) {
    const bool useB = p.b != 0;
    const std::int64_t kp = useB ? p.b : p.a, kq = useB ? q.b : q.a;
    const int difference = wide::compare(p.c * wide::Int<1>::of(kq), q.c * wide::Int<1>::of(kp));
    return (kp > 0 ? difference : -difference) < 0;
}

/// Where the lines of p and q cross; they must not be parallel.
inline ExactPoint crossing(const HalfPlane& p, const HalfPlane& q) {
    const wide::Int<1> ap = wide::Int<1>::of(p.a), bp = wide::Int<1>::of(p.b);
    const wide::Int<1> aq = wide::Int<1>::of(q.a), bq = wide::Int<1>::of(q.b);
    ExactPoint r{bp * q.c - bq * p.c, p.c * aq - q.c * ap, ap * bq - aq * bp};
    if (r.w.negative()) {
        r.x = -r.x;
        r.y = -r.y;
        r.w = -r.w;
    }
    return r;
}

/// -1, 0 or 1 as the point lies outside the half-plane, on its line or inside.
inline int side(const HalfPlane& h, const ExactPoint& p) {
    const wide::Int<4> value = wide::Int<1>::of(h.a) * p.x + wide::Int<1>::of(h.b) * p.y + h.c * p.w;
    return value.sign();
}

namespace half_plane_detail {

__extension__ typedef __int128 Cofactor;
__extension__ typedef unsigned __int128 UnsignedCofactor;

/// The sign of c_h·w_h + c_p·w_p + c_q·w_q from doubles where their error
/// cannot reach it, else 0: each c rounds by at most 3 units of 2^-53 in
/// converting its two limbs, each cofactor (exact in 67 bits) by one, each
/// product by one and each of the two sums by one, 8 units of the sum of the
/// terms' magnitudes in all; twice that is the bound. The values are whole
/// numbers below 2^170, so nothing underflows or overflows.
inline int filteredSign(const HalfPlane& h, Cofactor wh, const HalfPlane& p, Cofactor wp, const HalfPlane& q,
                        Cofactor wq) {
    const double th = wide::approximate(h.c) * static_cast<double>(wh);
    const double tp = wide::approximate(p.c) * static_cast<double>(wp);
    const double tq = wide::approximate(q.c) * static_cast<double>(wq);
    const double value = th + tp + tq;
    const double magnitude = (th < 0 ? -th : th) + (tp < 0 ? -tp : tp) + (tq < 0 ? -tq : tq);
    const double bound = 16 * 0x1p-53 * magnitude;
    return value > bound ? 1 : (value < -bound ? -1 : 0);
}

inline wide::Int<2> wideOf(Cofactor v) {
    wide::Int<2> r;
    r.limb[0] = static_cast<std::uint64_t>(v);
    r.limb[1] = static_cast<std::uint64_t>(static_cast<UnsignedCofactor>(v) >> 64);
    return r;
}

}  // namespace half_plane_detail

/// side(h, crossing(p, q)) without the point: the triple product of the three
/// lines' coefficients, 2 + 67 + 1 bits over c, signed by the crossing's W.
/// The region's walks ask it for every line, so the doubles decide first, and
/// the exact product only where they are too close to 0 to tell.
inline int sideOfCrossing(const HalfPlane& h, const HalfPlane& p, const HalfPlane& q) {
    using half_plane_detail::Cofactor;
    const Cofactor w = Cofactor{p.a} * q.b - Cofactor{q.a} * p.b;
    const Cofactor wp = Cofactor{q.a} * h.b - Cofactor{h.a} * q.b;
    const Cofactor wq = Cofactor{h.a} * p.b - Cofactor{p.a} * h.b;
    int sign = half_plane_detail::filteredSign(h, w, p, wp, q, wq);
    if (sign == 0) {
        using half_plane_detail::wideOf;
        const wide::Int<4> value = h.c * wideOf(w) + p.c * wideOf(wp) + q.c * wideOf(wq);
        sign = value.sign();
    }
    return w < 0 ? -sign : sign;
}

/// -1, 0 or 1 as p lies left of q, level with it or right of it.
inline int compareX(const ExactPoint& p, const ExactPoint& q) { return wide::compare(p.x * q.w, q.x * p.w); }

/// The point as doubles, for drawing and printing only.
inline double approximateX(const ExactPoint& p) { return wide::approximate(p.x) / wide::approximate(p.w); }
inline double approximateY(const ExactPoint& p) { return wide::approximate(p.y) / wide::approximate(p.w); }
