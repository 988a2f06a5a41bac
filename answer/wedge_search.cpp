#include "answer/wedge_search.h"

#include <algorithm>
#include <cassert>
#include <cmath>

// Named, not anonymous: the single-file sources put every file in one unit.
namespace wedge_search_detail {

__extension__ typedef __int128 Wide;

// Binades of the coordinate the wedge runs along: from where the doubles'
// step is 2^-28 (nearer in, the squares' corners have been tried) to far
// beyond any corner of the region.
constexpr int firstBinade = 24;
constexpr int lastBinade = 1000;
// The points handed to the checker at most, and from one piece of a binade.
constexpr int mostJudged = 64;
constexpr int mostInPiece = 4;
// How far apart the two coordinates' steps may lie, in bits, for the
// lattice's integers to stay within 64 bits.
constexpr int mostStepSpread = 24;
// How many times a piece is cut where the other coordinate changes binade.
constexpr int mostCuts = 4;

Wide modulo(Wide v, Wide m) {
    const Wide r = v % m;
    return r < 0 ? r + m : r;
}

// ⌊v / m⌋ for m > 0.
Wide floorOver(Wide v, Wide m) { return (v - modulo(v, m)) / m; }

// The smallest x >= 0 with l <= (a·x mod m) <= r, for 0 <= l <= r < m and
// a >= 0; -1 when there is none. Where no multiple of a falls in [l, r], a
// solution has a·x − m·y in [l, r] for some y, and the smallest y is the
// same question for (−m·y) mod a: Euclid's steps on (a, m).
Wide firstInWindow(Wide a, Wide m, Wide l, Wide r) {
    assert(0 <= l && l <= r && r < m);
    a %= m;
    if (l == 0) return 0;
    if (a == 0) return -1;
    const Wide k = (l + a - 1) / a;
    if (a * k <= r) return k;
    const Wide y = firstInWindow(a - m % a, a, l % a, r % a);
    if (y < 0) return -1;
    const Wide x = (m * y + l + a - 1) / a;
    return a * x - m * y <= r ? x : -1;
}

// A line a·x + b·y − c = L·d in the coordinates (u, v): u the one the wedge
// runs along.
struct Line {
    std::int64_t au, av;
    Wide c;
    long double length;
};

Line lineOf(const std::int32_t* s, bool alongX) {
    const std::int64_t a = std::int64_t{s[3]} - s[1], b = std::int64_t{s[0]} - s[2];
    const Wide c = Wide{a} * s[0] + Wide{b} * s[1];
    const long double length = std::sqrt(static_cast<long double>(a) * a + static_cast<long double>(b) * b);
    return alongX ? Line{a, b, c, length} : Line{b, a, c, length};
}

// v on p's line at u.
long double onLine(const Line& p, long double u) { return (static_cast<long double>(p.c) - p.au * u) / p.av; }

// Minus q's distance at the point of p's line at u, worked out from the
// integers so that it holds far out: (cross·u + b_q·c − c_q·b) / (b·L_q).
long double gapAt(const Line& p, const Line& q, long double u) {
    const Wide cross = Wide{q.au} * p.av - Wide{q.av} * p.au;
    const Wide rest = Wide{q.av} * p.c - q.c * p.av;
    const long double d = (static_cast<long double>(cross) * u + static_cast<long double>(rest)) /
                          (static_cast<long double>(p.av) * q.length);
    return -d;
}

int binadeOf(long double v) {
    int exponent = 0;
    std::frexp(v, &exponent);
    return exponent - 1;
}

struct Search {
    const std::int32_t* segments;
    std::int32_t count;
    PointAccepted accepted;
    bool alongX;
    int judged = 0;

    std::optional<PlanePoint> tried(long double u, long double v) {
        ++judged;
        const double x = static_cast<double>(alongX ? u : v), y = static_cast<double>(alongX ? v : u);
        if (accepted(x, y, segments, count)) return PlanePoint{x, y};
        return std::nullopt;
    }

    // The lattice points of u in [u0, u1] (one binade, step 2^su, u0 < u1)
    // whose v, of one binade too, lies within G inside p's line.
    std::optional<PlanePoint> piece(const Line& p, const Line& q, long double u0, long double u1, int su, int cuts) {
        const long double v0 = onLine(p, u0), v1 = onLine(p, u1);
        if (!(v0 != 0 && v1 != 0 && std::isfinite(v0) && std::isfinite(v1))) return std::nullopt;
        if ((v0 < 0) != (v1 < 0) || binadeOf(std::fabs(v0)) != binadeOf(std::fabs(v1))) {
            // Cut where v changes binade, at a lattice point of u.
            if (cuts == mostCuts || (v0 < 0) != (v1 < 0)) return std::nullopt;
            const long double edge = std::ldexp(1.0L, std::max(binadeOf(std::fabs(v0)), binadeOf(std::fabs(v1))));
            const long double at = (static_cast<long double>(p.c) - p.av * (v0 < 0 ? -edge : edge)) / p.au;
            const long double step = std::ldexp(1.0L, su);
            const long double cut = std::floor(at / step) * step;
            if (!(cut > u0 && cut < u1)) return std::nullopt;
            if (auto found = piece(p, q, u0, cut, su, cuts + 1)) return found;
            return piece(p, q, cut + step, u1, su, cuts + 1);
        }
        const int sv = binadeOf(std::fabs(v0)) - 52;
        const long double gap = std::fmin(gapAt(p, q, u0), gapAt(p, q, u1));
        if (!(gap > 0)) return std::nullopt;
        const int s = std::min(su, sv);
        if (su - s > mostStepSpread || sv - s > mostStepSpread || s < -28) return std::nullopt;
        // a·x + b·y in [c − L·G, c], G half the gap so that q's line stays
        // out; over 2^s, A·U + B·V in [hi − W, hi], in whole numbers.
        // Products by powers of two, not shifts: the values may be negative.
        Wide a = Wide{p.au} * (Wide{1} << (su - s)), b = Wide{p.av} * (Wide{1} << (sv - s));
        Wide hi = s >= 0 ? floorOver(p.c, Wide{1} << s) : p.c * (Wide{1} << -s);
        const long double window = std::floor(std::ldexp(p.length * gap / 2, -s)) - 2;
        if (!(window >= 0)) return std::nullopt;
        const Wide w = window < 0x1p60L ? static_cast<Wide>(window) : Wide{1} << 60;
        Wide lo = hi - w;
        if (b < 0) {
            a = -a;
            b = -b;
            const Wide flipped = -lo;
            lo = -hi;
            hi = flipped;
        }
        Wide first = static_cast<Wide>(std::ldexp(u0, -su)), last = static_cast<Wide>(std::ldexp(u1, -su));
        for (int n = 0; n < mostInPiece && first <= last && judged < mostJudged; ++n) {
            const Wide k = modulo(a * first - lo, b);
            const Wide t = k <= w ? 0 : firstInWindow(modulo(a, b), b, b - k, b - k + w);
            if (t < 0 || first + t > last) return std::nullopt;
            const Wide U = first + t;
            const Wide V = (lo - a * U + modulo(a * U - lo, b)) / b;
            if (auto found = tried(std::ldexp(static_cast<long double>(U), su), std::ldexp(static_cast<long double>(V), sv))) {
                return found;
            }
            first = U + 1;
        }
        return std::nullopt;
    }

    // Along p's line both ways, binade after binade of u.
    std::optional<PlanePoint> along(const Line& p, const Line& q) {
        for (int way : {1, -1}) {
            for (int e = firstBinade; e <= lastBinade && judged < mostJudged; ++e) {
                const int su = e - 52;
                const long double low = std::ldexp(1.0L, e), high = std::ldexp(1.0L, e + 1) - std::ldexp(1.0L, su);
                const auto found = way > 0 ? piece(p, q, low, high, su, 0) : piece(p, q, -high, -low, su, 0);
                if (found) return found;
            }
        }
        return std::nullopt;
    }
};

}  // namespace wedge_search_detail

std::optional<PlanePoint> searchWedge(const std::int32_t* segments, std::int32_t count, const ClippedRegion& far,
                                      PointAccepted accepted) {
    using wedge_search_detail::Line;
    using wedge_search_detail::Search;
    using wedge_search_detail::lineOf;
    typedef wedge_search_detail::Wide Wide;
    if (far.kind != RegionKind::area || far.polygon.empty()) return std::nullopt;
    PlanePoint corner = far.polygon.front();
    for (const PlanePoint& c : far.polygon) {
        if (std::fabs(c.x) + std::fabs(c.y) > std::fabs(corner.x) + std::fabs(corner.y)) corner = c;
    }
    // The wedge's lines pass nearest its farthest corner: the nearest line,
    // and the nearest of those whose normal is opposite to it.
    const auto distance = [&](std::int32_t n) {
        const Line l = lineOf(segments + 4 * static_cast<std::size_t>(n), true);
        return std::fabs((l.au * static_cast<long double>(corner.x) + l.av * static_cast<long double>(corner.y) -
                          static_cast<long double>(l.c)) /
                         l.length);
    };
    const auto none = [&](std::int32_t n) {
        const std::int32_t* s = segments + 4 * static_cast<std::size_t>(n);
        return s[0] == s[2] && s[1] == s[3];
    };
    std::int32_t first = -1, second = -1;
    for (std::int32_t n = 0; n < count; ++n) {
        if (!none(n) && (first < 0 || distance(n) < distance(first))) first = n;
    }
    if (first < 0) return std::nullopt;
    const Line p = lineOf(segments + 4 * static_cast<std::size_t>(first), true);
    for (std::int32_t n = 0; n < count; ++n) {
        if (none(n)) continue;
        const Line l = lineOf(segments + 4 * static_cast<std::size_t>(n), true);
        if (Wide{l.au} * p.au + Wide{l.av} * p.av >= 0) continue;
        if (second < 0 || distance(n) < distance(second)) second = n;
    }
    if (second < 0) return std::nullopt;
    for (int pass = 0; pass < 2; ++pass) {
        const std::int32_t* sp = segments + 4 * static_cast<std::size_t>(pass == 0 ? first : second);
        const std::int32_t* sq = segments + 4 * static_cast<std::size_t>(pass == 0 ? second : first);
        const std::int64_t a = std::int64_t{sp[3]} - sp[1], b = std::int64_t{sp[0]} - sp[2];
        // The wedge runs along p's direction (−b, a): u is its larger part.
        const bool alongX = (b < 0 ? -b : b) >= (a < 0 ? -a : a);
        Search search{segments, count, accepted, alongX};
        if (auto found = search.along(lineOf(sp, alongX), lineOf(sq, alongX))) return found;
    }
    return std::nullopt;
}
