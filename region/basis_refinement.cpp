#include "region/basis_refinement.h"

#include "region/wide_int.h"

#include <cassert>
#include <vector>

namespace deepest_point_detail {

// At least 113 bits: __float128 where the compiler has it, and the long
// double of aarch64, which is as wide, elsewhere.
#if defined(__SIZEOF_FLOAT128__)
__extension__ typedef __float128 Fine;
constexpr long double fineStep = 0x1p-112L;
#else
typedef long double Fine;
constexpr long double fineStep = std::numeric_limits<long double>::epsilon();
#endif

// Past this many lines the few are no longer few: the basis found so far
// stands, with how far the lines pass beyond it.
constexpr std::size_t mostWorking = 32;
// Lines taken from the fast steps' point when its basis proves nothing.
constexpr std::size_t seeds = 6;

Fine fineMagnitude(Fine v) { return v < 0 ? -v : v + 0; }

// Two of Newton's steps from a long double's 64 bits give 113.
Fine fineRoot(Fine v) {
    Fine r = std::sqrt(static_cast<long double>(v));
    r = (r + v / r) / 2;
    return (r + v / r) / 2;
}

template <int N>
Fine fineOf(const wide::Int<N>& v) {
    const wide::Int<N> m = v.negative() ? -v : v;
    Fine r = 0;
    for (int i = N - 1; i >= 0; --i) r = r * static_cast<Fine>(0x1p64L) + static_cast<Fine>(m.limb[i]);
    return v.negative() ? -r : r;
}

wide::Int<2> wideOf(Wide v) {
    __extension__ typedef unsigned __int128 Unsigned;
    wide::Int<2> r;
    r.limb[0] = static_cast<std::uint64_t>(v);
    r.limb[1] = static_cast<std::uint64_t>(static_cast<Unsigned>(v) >> 64);
    return r;
}

// A line of the working few: its integers (each exact in 113 bits) and its
// length, in the fine arithmetic.
struct FineLine {
    std::int32_t place;
    Line line;
    Fine a, b, x1, y1, length;
};

FineLine fineLineOf(const Line& l, std::int32_t place) {
    return {place,
            l,
            static_cast<Fine>(l.a),
            static_cast<Fine>(l.b),
            static_cast<Fine>(l.x1),
            static_cast<Fine>(l.y1),
            fineRoot(static_cast<Fine>(Wide{l.a} * l.a + Wide{l.b} * l.b))};
}

// A basis's t and point, with bounds on their rounding.
struct Choice {
    bool valid = false;
    Fine t = 0, x = 0, y = 0;
    Fine tError = 0, pointError = 0;
    /// The lines that fix t and the point: exactly at t there.
    Line members[3] = {};
    std::int32_t places[3] = {-1, -1, -1};
    int size = 0;
};

bool sameLine(const Line& p, const Line& q) {
    return sameDirection(p, q) && !strictlyStricter(p, q) && !strictlyStricter(q, p);
}

// Opposite normals: t from their midline, and the midline's point nearest
// the mean. With L_j = L_k·m_j/m_k (m a component of the normal), t and the
// midline's level are integers (100 bits) over one length.
struct FineMidline {
    Choice at;
    Fine directionX, directionY;
};

FineMidline midlineOf(const FineLine& k, const FineLine& j, const Frame& frame) {
    const bool useA = k.line.a != 0;
    const Wide mk = magnitude(useA ? k.line.a : k.line.b), mj = magnitude(useA ? j.line.a : j.line.b);
    const Wide ck = k.line.offset(), cj = j.line.offset();
    const Fine denominator = 2 * static_cast<Fine>(mj) * k.length;
    const Fine level = static_cast<Fine>(ck * mj - cj * mk) / denominator;
    const Fine nx = k.a / k.length, ny = k.b / k.length;
    const Fine mx = frame.meanX, my = frame.meanY;
    const Fine shift = level - (nx * mx + ny * my);
    FineMidline mid;
    mid.at.valid = true;
    mid.at.t = -static_cast<Fine>(ck * mj + cj * mk) / denominator;
    mid.at.x = mx + shift * nx;
    mid.at.y = my + shift * ny;
    mid.at.tError = 8 * fineStep * fineMagnitude(mid.at.t);
    mid.at.pointError = 16 * fineStep * (fineMagnitude(level) + fineMagnitude(mx) + fineMagnitude(my));
    mid.at.members[0] = k.line;
    mid.at.members[1] = j.line;
    mid.at.places[0] = k.place;
    mid.at.places[1] = j.place;
    mid.at.size = 2;
    mid.directionX = -ny;
    mid.directionY = nx;
    return mid;
}

// Three lines: Cramer's rule for a·x + b·y − L·t = c, expanded along the
// column of the lengths. The cofactors are exact (66 and 100 bits), and so
// is the numerator of t (134 bits).
Choice vertexOf(const FineLine& f1, const FineLine& f2, const FineLine& f3) {
    const Line &l1 = f1.line, &l2 = f2.line, &l3 = f3.line;
    const Wide c1 = l1.offset(), c2 = l2.offset(), c3 = l3.offset();
    const Wide ab1 = Wide{l2.a} * l3.b - Wide{l3.a} * l2.b, ab2 = Wide{l3.a} * l1.b - Wide{l1.a} * l3.b,
               ab3 = Wide{l1.a} * l2.b - Wide{l2.a} * l1.b;
    // −Σ L_i·v_i, and Σ |L_i·v_i| for the bound on its rounding.
    Fine spread = 0;
    const auto combined = [&](Wide v1, Wide v2, Wide v3) {
        const Fine p1 = f1.length * static_cast<Fine>(v1), p2 = f2.length * static_cast<Fine>(v2),
                   p3 = f3.length * static_cast<Fine>(v3);
        spread = fineMagnitude(p1) + fineMagnitude(p2) + fineMagnitude(p3);
        return -(p1 + p2 + p3);
    };
    Choice vertex;
    const Fine determinant = combined(ab1, ab2, ab3);
    const Fine determinantSpread = spread;
    if (determinant == 0) return vertex;
    const Fine x = combined(c2 * l3.b - c3 * l2.b, c3 * l1.b - c1 * l3.b, c1 * l2.b - c2 * l1.b);
    const Fine xSpread = spread;
    const Fine y = combined(Wide{l2.a} * c3 - Wide{l3.a} * c2, Wide{l3.a} * c1 - Wide{l1.a} * c3,
                            Wide{l1.a} * c2 - Wide{l2.a} * c1);
    const Fine ySpread = spread;
    const wide::Int<4> numerator = wideOf(c1) * wideOf(ab1) + wideOf(c2) * wideOf(ab2) + wideOf(c3) * wideOf(ab3);
    const Fine size = fineMagnitude(determinant);
    vertex.valid = true;
    vertex.t = fineOf(numerator) / determinant;
    vertex.x = x / determinant;
    vertex.y = y / determinant;
    vertex.tError = 8 * fineStep * fineMagnitude(vertex.t) * (determinantSpread / size + 1);
    vertex.pointError =
        8 * fineStep * (xSpread + ySpread + (fineMagnitude(vertex.x) + fineMagnitude(vertex.y)) * determinantSpread) / size;
    vertex.members[0] = l1;
    vertex.members[1] = l2;
    vertex.members[2] = l3;
    vertex.places[0] = f1.place;
    vertex.places[1] = f2.place;
    vertex.places[2] = f3.place;
    vertex.size = 3;
    return vertex;
}

// The best basis of the working few: the largest t of those whose normals
// hold 0, a pair where one ties with a triple, so that its midline gives the
// point nearest the mean within what the few leave of it.
Choice bestOf(const std::vector<FineLine>& working, const Frame& frame) {
    Choice best;
    const FineLine* pairK = nullptr;
    const FineLine* pairJ = nullptr;
    const auto better = [&](const Choice& c, bool pair) {
        if (!best.valid) return true;
        const Fine tie = c.tError + best.tError;
        return pair ? c.t >= best.t - tie : c.t > best.t + tie;
    };
    const std::size_t n = working.size();
    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t j = k + 1; j < n; ++j) {
            const Line &lk = working[k].line, &lj = working[j].line;
            if (cross(lk, lj) == 0 && dot(lk, lj) < 0) {
                const Choice c = midlineOf(working[k], working[j], frame).at;
                if (better(c, true)) {
                    best = c;
                    pairK = &working[k];
                    pairJ = &working[j];
                }
            }
            for (std::size_t i = j + 1; i < n; ++i) {
                if (!positivelySpanning(lk, lj, working[i].line)) continue;
                const Choice c = vertexOf(working[k], working[j], working[i]);
                if (c.valid && better(c, false)) {
                    best = c;
                    pairK = pairJ = nullptr;
                }
            }
        }
    }
    if (pairK == nullptr) return best;
    // Along the midline: the interval the other lines leave, each line's
    // bound s·alpha <= t − d(p0) on p0 + s·r.
    const FineMidline mid = midlineOf(*pairK, *pairJ, frame);
    Fine low = 0, high = 0;
    const FineLine* lowLine = nullptr;
    const FineLine* highLine = nullptr;
    for (const FineLine& l : working) {
        if (cross(l.line, pairK->line) == 0) continue;
        const Fine alpha = (l.a * mid.directionX + l.b * mid.directionY) / l.length;
        const Fine distance = (l.a * (mid.at.x - l.x1) + l.b * (mid.at.y - l.y1)) / l.length;
        const Fine bound = (mid.at.t - distance) / alpha;
        if (alpha > 0 && (highLine == nullptr || bound < high)) {
            high = bound;
            highLine = &l;
        } else if (alpha < 0 && (lowLine == nullptr || bound > low)) {
            low = bound;
            lowLine = &l;
        }
    }
    // The mean's own place, s = 0, where the lines leave it; else the end
    // nearer to it, where the pair and that end's line make the vertex.
    const FineLine* end = lowLine != nullptr && low > 0 ? lowLine : (highLine != nullptr && high < 0 ? highLine : nullptr);
    if (end == nullptr) return best;
    const Choice vertex = vertexOf(*pairK, *pairJ, *end);
    if (!vertex.valid) return best;
    best.x = vertex.x;
    best.y = vertex.y;
    best.pointError = vertex.pointError;
    best.members[2] = end->line;
    best.places[2] = end->place;
    best.size = 3;
    return best;
}

// The line that the choice's point fails the most (none: −1), and how far any
// line may pass beyond t there, for all the rounding can tell, the point's
// own included: the lines that fix it (and lines equal to them) are at t
// exactly at the point it stands for, and are passed over.
struct Check {
    std::int32_t worst = -1;
    Fine worstBy = 0;
    Fine beyond = 0;
};

// Where t is 0 at a corner of three lines (they meet in one point, as the
// many lines through one corner of a degenerate region do), the corner is
// exact, (X/W, Y/W) from two of them, and so is the side of it each line
// leaves: a·X + b·Y − c·W, 134 bits.
struct ExactCorner {
    bool exact = false;
    wide::Int<2> x, y, w;

    explicit ExactCorner(const Choice& choice) {
        if (choice.size != 3 || choice.t != 0) return;
        for (int p = 0; p < 3 && !exact; ++p) {
            const Line& lp = choice.members[p];
            const Line& lq = choice.members[(p + 1) % 3];
            Wide turn = cross(lp, lq);
            if (turn == 0) continue;
            const Wide cp = lp.offset(), cq = lq.offset();
            Wide cx = cp * lq.b - cq * lp.b, cy = Wide{lp.a} * cq - Wide{lq.a} * cp;
            if (turn < 0) {
                turn = -turn;
                cx = -cx;
                cy = -cy;
            }
            x = wideOf(cx);
            y = wideOf(cy);
            w = wideOf(turn);
            exact = true;
        }
    }
    /// Whether the line's distance at the corner is at most 0.
    bool met(const Line& l) const {
        const wide::Int<4> side = wide::widen<4>(wide::Int<1>::of(l.a) * x + wide::Int<1>::of(l.b) * y) -
                                  wideOf(l.offset()) * w;
        return side.sign() <= 0;
    }
};

Check check(const Choice& choice, const std::int32_t* segments, std::int32_t count, const Frame& frame) {
    const Point z = Point::of(static_cast<long double>(choice.x), static_cast<long double>(choice.y),
                              static_cast<long double>(choice.t));
    const ExactCorner corner(choice);
    // How far the point it stands for may lie from the point tested, in the
    // quick test's units: a line clearly met at one may not be at the other.
    const double pointOff = static_cast<double>(choice.pointError), tOff = static_cast<double>(choice.tError);
    Check result;
    result.beyond = -choice.tError;
    for (std::int32_t n = 0; n < count; ++n) {
        const Line l = lineOf(segments + 4 * static_cast<std::size_t>(n), frame);
        if (l.none()) continue;
        const Excess<double> quick = quickExcess(l, z);
        const double a = static_cast<double>(l.a), b = static_cast<double>(l.b);
        const double off = pointOff * (std::fabs(a) + std::fabs(b)) + tOff * std::sqrt(a * a + b * b);
        if (quick.value < -(quick.bound + 2 * off)) continue;
        bool fixing = false;
        for (int m = 0; m < choice.size; ++m) fixing = fixing || sameLine(l, choice.members[m]);
        if (fixing || (corner.exact && corner.met(l))) continue;
        const FineLine f = fineLineOf(l, n);
        const Fine pa = f.a * (choice.x - f.x1), pb = f.b * (choice.y - f.y1);
        const Fine by = (pa + pb) / f.length - choice.t;
        const Fine bound = 8 * fineStep * ((fineMagnitude(pa) + fineMagnitude(pb)) / f.length + fineMagnitude(choice.t)) +
                           choice.pointError * (fineMagnitude(f.a) + fineMagnitude(f.b)) / f.length + choice.tError;
        if (by + bound > result.beyond) result.beyond = by + bound;
        if (by > bound && (result.worst < 0 || by > result.worstBy)) {
            result.worst = n;
            result.worstBy = by;
        }
    }
    return result;
}

// The lines nearest to reaching t at the fast steps' point, for a working few
// that holds a basis.
void seed(std::vector<FineLine>& working, const std::int32_t* segments, std::int32_t count, const Frame& frame,
          const Point& found) {
    std::vector<std::pair<long double, std::int32_t>> nearest;
    for (std::int32_t n = 0; n < count; ++n) {
        const Line l = lineOf(segments + 4 * static_cast<std::size_t>(n), frame);
        if (l.none()) continue;
        const long double by = l.distance(l.length(), found.x, found.y) - found.t;
        if (nearest.size() == seeds && by <= nearest.back().first) continue;
        if (nearest.size() == seeds) nearest.pop_back();
        std::size_t at = nearest.size();
        nearest.push_back({by, n});
        for (; at > 0 && nearest[at - 1].first < by; --at) nearest[at] = nearest[at - 1];
        nearest[at] = {by, n};
    }
    for (const auto& p : nearest) {
        bool held = false;
        for (const FineLine& f : working) held = held || f.place == p.second;
        if (!held) working.push_back(fineLineOf(lineOf(segments + 4 * static_cast<std::size_t>(p.second), frame), p.second));
    }
}

Refined refineBasis(const std::int32_t* segments, std::int32_t count, const Frame& frame, const std::int32_t* members,
                    int size, const Point& found) {
    // A basis is two opposite lines or three that span the plane, or fewer
    // where the box's sides stand in it.
    assert(size >= 0 && size <= 3);
    std::vector<FineLine> working;
    for (int m = 0; m < size; ++m) {
        working.push_back(fineLineOf(lineOf(segments + 4 * static_cast<std::size_t>(members[m]), frame), members[m]));
    }
    Refined refined;
    bool seeded = false;
    while (working.size() <= mostWorking) {
        const Choice choice = bestOf(working, frame);
        if (!choice.valid) {
            if (seeded) return refined;
            seed(working, segments, count, frame, found);
            seeded = true;
            continue;
        }
        const Check checked = check(choice, segments, count, frame);
        refined.proved = true;
        refined.t = static_cast<long double>(choice.t);
        refined.tError = static_cast<long double>(choice.tError);
        refined.beyond = checked.beyond > 0 ? static_cast<long double>(checked.beyond) : 0;
        refined.x = static_cast<long double>(choice.x);
        refined.y = static_cast<long double>(choice.y);
        for (int m = 0; m < 3; ++m) refined.members[m] = choice.places[m];
        if (checked.worst < 0) return refined;
        bool held = false;
        for (const FineLine& f : working) held = held || f.place == checked.worst;
        if (held) return refined;
        working.push_back(fineLineOf(lineOf(segments + 4 * static_cast<std::size_t>(checked.worst), frame), checked.worst));
    }
    return refined;
}

}  // namespace deepest_point_detail
