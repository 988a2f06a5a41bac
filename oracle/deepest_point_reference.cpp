/*
 * Brackets the smallest value that the largest signed distance to the segments' lines can take
 * anywhere in the plane. Pairs of opposite lines and triples whose normals surround the origin
 * give lower bounds, and the largest distance measured at each candidate point gives an upper one;
 * the best of each is kept with an estimate of its rounding. Directions are compared in exact
 * integers, and only lengths, points and distances are rounded, in quad precision. Trying every
 * triple and measuring against every line takes time of the fourth power of the number of lines.
 */
#include "oracle/deepest_point_reference.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

__extension__ typedef __float128 Quad;
// Coordinate differences reach almost 2^32, so a product of two can pass the range of 64 bits.
__extension__ typedef __int128 Exact;

// d(p) = (a·(x − x1) + b·(y − y1)) / length, the endpoint taken from the
// first segment's, so that the numbers stay small.
struct ReferenceLine {
    std::int64_t a, b, x1, y1;
    Quad length;
};

Quad squareRoot(Quad v) {
    // The long double root is only a first guess; each Newton step roughly doubles its correct
    // digits. v must be above zero, or the step would divide zero by zero, which holds because
    // segments of no length are skipped.
    Quad r = std::sqrt(static_cast<long double>(v));
    for (int i = 0; i < 3; ++i) r = (r + v / r) / 2;
    return r;
}

Quad distance(const ReferenceLine& l, Quad x, Quad y) {
    return (static_cast<Quad>(l.a) * (x - static_cast<Quad>(l.x1)) + static_cast<Quad>(l.b) * (y - static_cast<Quad>(l.y1))) /
           l.length;
}

Quad magnitude(Quad v) { return v < 0 ? -v : v; }

Exact cross(const ReferenceLine& p, const ReferenceLine& q) { return Exact{p.a} * q.b - Exact{p.b} * q.a; }
Exact dot(const ReferenceLine& p, const ReferenceLine& q) { return Exact{p.a} * q.a + Exact{p.b} * q.b; }
int sign(Exact v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

Quad determinant(Quad a1, Quad b1, Quad c1, Quad a2, Quad b2, Quad c2, Quad a3, Quad b3, Quad c3) {
    return a1 * (b2 * c3 - b3 * c2) - a2 * (b1 * c3 - b3 * c1) + a3 * (b1 * c2 - b2 * c1);
}

// The terms of the determinant, for the bound on its rounding.
Quad spread(Quad a1, Quad b1, Quad c1, Quad a2, Quad b2, Quad c2, Quad a3, Quad b3, Quad c3) {
    // Absolute values keep terms that cancel in the determinant from hiding here: its rounding
    // error grows with their size, not with the result.
    return magnitude(a1 * (b2 * c3 - b3 * c2)) + magnitude(a2 * (b1 * c3 - b3 * c1)) + magnitude(a3 * (b1 * c2 - b2 * c1)) +
           magnitude(a1 * b2 * c3) + magnitude(a1 * b3 * c2) + magnitude(a2 * b1 * c3) + magnitude(a2 * b3 * c1) +
           magnitude(a3 * b1 * c2) + magnitude(a3 * b2 * c1);
}

}  // namespace

ReferenceDepth referenceDepth(const std::int32_t* segments, std::int32_t count) {
    std::vector<ReferenceLine> lines;
    // Moving the origin to the first endpoint changes no distance. With no segments there is no
    // endpoint to read.
    const std::int64_t ox = count > 0 ? segments[0] : 0, oy = count > 0 ? segments[1] : 0;
    for (std::int32_t n = 0; n < count; ++n) {
        const std::int32_t* s = segments + 4 * n;
        // (a, b) points to the right of the segment's direction, so distances are negative on its
        // left: (0,0) to (4,0) gives a = 0, b = -4 and d = -y.
        const std::int64_t a = std::int64_t{s[3]} - s[1], b = std::int64_t{s[0]} - s[2];
        // A segment of a single point has no direction and would give a length of zero to divide
        // by.
        if (a == 0 && b == 0) continue;
        lines.push_back({a, b, s[0] - ox, s[1] - oy, squareRoot(static_cast<Quad>(Exact{a} * a + Exact{b} * b))});
    }
    const std::size_t m = lines.size();
    const auto farthest = [&](Quad x, Quad y) {
        Quad largest = -std::numeric_limits<long double>::infinity();
        for (const ReferenceLine& l : lines) {
            const Quad d = distance(l, x, y);
            if (d > largest) largest = d;
        }
        return largest;
    };
    ReferenceDepth depth;
    Quad lower = -std::numeric_limits<long double>::infinity(), upper = std::numeric_limits<long double>::infinity();
    Quad lowerRounding = 0, upperRounding = 0;
    // The spacing of quad numbers just above 1, which have 113 significant bits.
    const Quad unit = static_cast<Quad>(0x1p-112L);
    // The largest distance at (x, y) is at least t*, but for its rounding;
    // and at most `off` more than at the point (x, y) stands for.
    const auto bound = [&](Quad x, Quad y, Quad off) {
        const Quad there = farthest(x, y);
        // The rounding kept belongs to the point that gave the smallest value, so both change
        // together.
        if (there < upper) {
            upper = there;
            upperRounding = 64 * unit * (magnitude(x) + magnitude(y) + static_cast<Quad>(0x1p33L)) + 2 * off;
        }
    };
    for (std::size_t k = 0; k < m; ++k) {
        for (std::size_t j = k + 1; j < m; ++j) {
            const ReferenceLine& lk = lines[k];
            const ReferenceLine& lj = lines[j];
            // Only opposite directions pass: moving away from one line nears the other, so their
            // larger distance has a minimum. For parallel vectors that are not zero, dot is never
            // zero.
            if (cross(lk, lj) != 0 || dot(lk, lj) > 0) continue;
            // Where line j passes, line k's distance is twice t; the midline
            // lies t back along k's normal.
            const Exact gap = Exact{lk.a} * (lj.x1 - lk.x1) + Exact{lk.b} * (lj.y1 - lk.y1);
            const Quad t = static_cast<Quad>(gap) / (2 * lk.length);
            // Each basis alone forces the largest distance up to its t, so the greatest t is the
            // strongest lower bound.
            if (t > lower) {
                lower = t;
                lowerRounding = 8 * unit * magnitude(t);
            }
            const Quad x = static_cast<Quad>(lj.x1) - t * static_cast<Quad>(lk.a) / lk.length;
            const Quad y = static_cast<Quad>(lj.y1) - t * static_cast<Quad>(lk.b) / lk.length;
            bound(x, y, 0);
        }
    }
    for (std::size_t k = 0; k < m; ++k) {
        for (std::size_t j = k + 1; j < m; ++j) {
            for (std::size_t i = j + 1; i < m; ++i) {
                const ReferenceLine* l[3] = {&lines[k], &lines[j], &lines[i]};
                // a·x + b·y − length·t = a·x1 + b·y1 for all three.
                Quad a[3], b[3], c[3], e[3];
                for (int r = 0; r < 3; ++r) {
                    a[r] = static_cast<Quad>(l[r]->a);
                    b[r] = static_cast<Quad>(l[r]->b);
                    c[r] = -l[r]->length;
                    e[r] = static_cast<Quad>(Exact{l[r]->a} * l[r]->x1 + Exact{l[r]->b} * l[r]->y1);
                }
                // The three equations in x, y and t are solved by Cramer's rule, with e in place
                // of the column of the unknown wanted.
                const Quad d = determinant(a[0], b[0], c[0], a[1], b[1], c[1], a[2], b[2], c[2]);
                // Two lines of one direction never meet at equal distances.
                bool parallel = false;
                for (int p = 0; p < 3; ++p) {
                    const ReferenceLine& u = *l[p];
                    const ReferenceLine& v = *l[(p + 1) % 3];
                    parallel = parallel || (cross(u, v) == 0 && dot(u, v) > 0);
                }
                // Two lines of one direction have proportional rows and a determinant of zero,
                // which rounding may leave as a tiny number; the exact test stops that from
                // becoming a divisor.
                if (parallel || d == 0) continue;
                const int s = sign(cross(*l[0], *l[1]));
                // Equal signs all round mean that the three normals surround the origin, so no
                // move lowers all three distances at once. Either sign will do, as it depends only
                // on the order of the lines. An opposite pair has a cross product of zero and is
                // left to the loop over pairs.
                if (s != 0 && sign(cross(*l[1], *l[2])) == s && sign(cross(*l[2], *l[0])) == s) {
                    const Quad t = determinant(a[0], b[0], e[0], a[1], b[1], e[1], a[2], b[2], e[2]) / d;
                    if (t > lower) {
                        lower = t;
                        lowerRounding = 64 * unit *
                                        (spread(a[0], b[0], e[0], a[1], b[1], e[1], a[2], b[2], e[2]) +
                                         magnitude(t) * spread(a[0], b[0], c[0], a[1], b[1], c[1], a[2], b[2], c[2])) /
                                        magnitude(d);
                    }
                }
                // Triples that failed the sign test give a point too, since the largest distance
                // at any point is an upper bound.
                const Quad x = determinant(e[0], b[0], c[0], e[1], b[1], c[1], e[2], b[2], c[2]) / d;
                const Quad y = determinant(a[0], e[0], c[0], a[1], e[1], c[1], a[2], e[2], c[2]) / d;
                const Quad dSpread = spread(a[0], b[0], c[0], a[1], b[1], c[1], a[2], b[2], c[2]);
                // An error in the point shifts a distance by no more than its own size, so it can
                // be added to the rounding of the bound.
                const Quad off = 64 * unit *
                                 (spread(e[0], b[0], c[0], e[1], b[1], c[1], e[2], b[2], c[2]) +
                                  spread(a[0], e[0], c[0], a[1], e[1], c[1], a[2], e[2], c[2]) +
                                  (magnitude(x) + magnitude(y)) * dSpread) /
                                 magnitude(d);
                bound(x, y, off);
            }
        }
    }
    // No basis that spans the plane: no lower bound at all.
    depth.unbounded = !(lower > -std::numeric_limits<long double>::infinity());
    depth.lower = static_cast<long double>(lower);
    depth.upper = static_cast<long double>(upper);
    // One figure serves both bounds, so it is the larger of the two.
    depth.rounding = static_cast<long double>(lowerRounding > upperRounding ? lowerRounding : upperRounding);
    return depth;
}
