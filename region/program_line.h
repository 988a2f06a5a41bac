// A segment's line as the deepest point's linear program meets it: worked out
// again from the segment's integers wherever it is met, in coordinates from a
// whole point near the mean of the endpoints, so that the numbers met are as
// small as the answer allows; with the exact predicates on two lines' normals
// and the quick test of a point against a line. Bit budgets: a and b 33 bits,
// an endpoint from the origin 33 bits, the offset 67, a turn 66.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Named, not anonymous: the single-file sources put every file in one unit.
namespace deepest_point_detail {

__extension__ typedef __int128 Wide;

constexpr double doubleStep = std::numeric_limits<double>::epsilon();

// The coordinates' origin and, from it, the mean of the endpoints.
struct Frame {
    std::int64_t x = 0, y = 0;
    long double meanX = 0, meanY = 0;
};

// The signed distance is (a·(x − x1) + b·(y − y1)) / √(a² + b²).
struct Line {
    std::int64_t a, b, x1, y1;

    bool none() const { return a == 0 && b == 0; }
    long double length() const { return std::sqrt(static_cast<long double>(Wide{a} * a + Wide{b} * b)); }
    /// The line is a·x + b·y = c, c = a·x1 + b·y1.
    Wide offset() const { return Wide{a} * x1 + Wide{b} * y1; }
    long double distance(long double length, long double x, long double y) const {
        return (static_cast<long double>(a) * (x - static_cast<long double>(x1)) +
                static_cast<long double>(b) * (y - static_cast<long double>(y1))) /
               length;
    }
};

inline Line lineOf(const std::int32_t* s, const Frame& frame) {
    return {std::int64_t{s[3]} - s[1], std::int64_t{s[0]} - s[2], s[0] - frame.x, s[1] - frame.y};
}

inline Wide cross(const Line& p, const Line& q) { return Wide{p.a} * q.b - Wide{p.b} * q.a; }
inline Wide dot(const Line& p, const Line& q) { return Wide{p.a} * q.a + Wide{p.b} * q.b; }
inline bool sameDirection(const Line& p, const Line& q) { return cross(p, q) == 0 && dot(p, q) > 0; }
inline int sign(Wide v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }
inline Wide magnitude(std::int64_t v) { return v < 0 ? -Wide{v} : Wide{v}; }

/// Of two lines whose normals point the same way, whether p leaves out more
/// than q: c_p/|n_p| < c_q/|n_q|, the lengths' ratio that of a component.
/// 67 + 33 bits a side.
inline bool strictlyStricter(const Line& p, const Line& q) {
    const bool useA = q.a != 0;
    return p.offset() * magnitude(useA ? q.a : q.b) < q.offset() * magnitude(useA ? p.a : p.b);
}

/// Whether 0 lies inside the triangle of the three normals: the program's
/// t is then bounded, and the three lines fix it.
inline bool positivelySpanning(const Line& p, const Line& q, const Line& r) {
    const int s = sign(cross(p, q));
    return s != 0 && sign(cross(q, r)) == s && sign(cross(r, p)) == s;
}

/// A point of the program: (x, y) from the frame's origin and t, with their
/// doubles for the quick test.
struct Point {
    long double x, y, t;
    double xd, yd, td;

    static Point of(long double x, long double y, long double t) {
        return {x, y, t, static_cast<double>(x), static_cast<double>(y), static_cast<double>(t)};
    }
};

/// How far the line's distance at a point exceeds t, times the line's length,
/// with a bound on the error of its rounding.
template <class Real>
struct Excess {
    Real value, bound;
};

/// In doubles (kept in doubles: the loops over every line run on it): each
/// factor is exact; the products, the length and the sums round, and so did
/// the point's coordinates from their long doubles.
inline Excess<double> quickExcess(const Line& l, const Point& z) {
    const double a = static_cast<double>(l.a), b = static_cast<double>(l.b);
    const double pa = a * (z.xd - static_cast<double>(l.x1));
    const double pb = b * (z.yd - static_cast<double>(l.y1));
    const double pt = z.td * std::sqrt(a * a + b * b);
    const double bound = 8 * doubleStep *
                         (std::fabs(pa) + std::fabs(pb) + std::fabs(pt) + std::fabs(a * z.xd) + std::fabs(b * z.yd));
    return {pa + pb - pt, bound};
}

}  // namespace deepest_point_detail
