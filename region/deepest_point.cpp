#include "region/deepest_point.h"

#include "region/basis_refinement.h"
#include "region/program_line.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace deepest_point_detail {

__extension__ typedef unsigned __int128 WideUnsigned;

// The smallest relative step of long double, for the error bounds: that of
// x86 holds 64 bits, that of aarch64 113, and a compiler may make it a double.
constexpr long double longStep = std::numeric_limits<long double>::epsilon();

// Every corner of the region lies within 2^98 of the origin, and so does
// every point where t* is reached and is not reached further out: a box of
// this half-side keeps each step's program bounded, and the basis found is
// proved without it.
constexpr long double boxSide = 0x1p100L;
constexpr long double infinity = std::numeric_limits<long double>::infinity();

// What stands in a basis beside the segments' places.
constexpr std::int32_t noConstraint = -1;
constexpr std::int32_t boxConstraint = -2;

[[gnu::noinline]] Excess<long double> preciseExcess(const Line& l, const Point& z) {
    const long double pa = static_cast<long double>(l.a) * (z.x - static_cast<long double>(l.x1));
    const long double pb = static_cast<long double>(l.b) * (z.y - static_cast<long double>(l.y1));
    const long double pt = z.t * l.length();
    // Two roundings for each product, one and a half for the length, one for
    // each sum: four units of 2^-64, twice over.
    return {pa + pb - pt, 4 * longStep * (std::fabs(pa) + std::fabs(pb) + std::fabs(pt))};
}

// The doubt about a point that the steps before worked out, relative to the
// numbers met: a few hundred times the rounding of one long double step.
constexpr long double pointDoubt = 0x1p-56L;

// Whether the line's distance at z exceeds t beyond the doubt of the
// rounding, of the test and of the point itself. A line within that doubt is
// held met: the many lines through one corner then do not each restart a
// step, and a line met exactly is not taken for one that is not, which would
// lead the steps astray. What it lets pass is measured at the end.
inline bool violated(const Line& l, const Point& z) {
    const Excess<double> quick = quickExcess(l, z);
    if (quick.value < -quick.bound) return false;
    if (quick.value > 2 * quick.bound) return true;
    // The point's doubt grows with its distance from the frame's origin, as
    // the numbers that gave it did.
    const long double far = std::fabs(static_cast<long double>(l.a) * z.x) + std::fabs(static_cast<long double>(l.b) * z.y);
    const Excess<long double> precise = preciseExcess(l, z);
    return precise.value > (precise.bound / (4 * longStep) + far) * pointDoubt;
}

struct Basis {
    std::int32_t k = noConstraint, j = noConstraint, i = noConstraint;
};

// Two lines whose normals are opposite: t is constant on their midline, where
// both distances are equal. With L_j = L_k·m_j/m_k (m a component of the
// normal) both come from integers over one square root.
struct Midline {
    long double t;                // −(c_k/L_k + c_j/L_j) / 2
    long double x, y;             // the point of it nearest the mean
    long double directionX, directionY;  // a unit vector along it

    Midline(const Line& k, const Line& j, const Frame& frame) {
        const long double length = k.length();
        const bool useA = k.a != 0;
        const Wide mk = magnitude(useA ? k.a : k.b), mj = magnitude(useA ? j.a : j.b);
        const Wide ck = k.offset(), cj = j.offset();
        const long double denominator = 2 * static_cast<long double>(mj) * length;
        t = -static_cast<long double>(ck * mj + cj * mk) / denominator;
        // n_k·p = (c_k/L_k − c_j/L_j) / 2 on the midline.
        const long double level = static_cast<long double>(ck * mj - cj * mk) / denominator;
        const long double nx = static_cast<long double>(k.a) / length, ny = static_cast<long double>(k.b) / length;
        const long double shift = level - (nx * frame.meanX + ny * frame.meanY);
        x = frame.meanX + shift * nx;
        y = frame.meanY + shift * ny;
        directionX = -ny;
        directionY = nx;
    }
};

// The interval of s for which p + s·r stays in the box.
void clipToBox(long double p, long double r, long double& low, long double& high) {
    if (r == 0) return;
    const long double e1 = (-boxSide - p) / r, e2 = (boxSide - p) / r;
    low = std::fmax(low, std::fmin(e1, e2));
    high = std::fmin(high, std::fmax(e1, e2));
}

// Seidel's algorithm on the segments in their (shuffled) order: the lowest
// point in t of the lines met so far, and of those the nearest the mean. When
// a line is not met, the new lowest point lies on its plane t = d_k(p): a
// program in (x, y) over the lines before it; there, a line not met puts it on
// the line where both distances are equal: a program in one variable.
class Solver {
public:
    Solver(const std::int32_t* segments, std::int32_t count, const Frame& frame)
        : segments_(segments), count_(count), frame_(frame) {}

    void run() {
        bool started = false;
        for (std::int32_t n = 0; n < count_; ++n) {
            const Line l = line(n);
            if (l.none() || (started && !violated(l, lowest_))) continue;
            if (onPlane(n, l)) started = true;
        }
    }

    /// The basis proved against every line, or put right.
    Refined refine() const;
    DeepestPoint figures(const Refined& refined) const;

private:
    enum class Step { moved, planeNotNeeded, lineNotNeeded };

    Line line(std::int32_t n) const { return lineOf(segments_ + 4 * static_cast<std::size_t>(n), frame_); }
    bool onPlane(std::int32_t k, const Line& lk);
    Step onLine(const Line& lk, std::int32_t j, const Line& lj, Point& z, std::int32_t& binding) const;
    Step alongMidline(const Line& lk, std::int32_t j, const Line& lj, Point& z, std::int32_t& binding) const;

    const std::int32_t* segments_;
    std::int32_t count_;
    Frame frame_;
    Point lowest_{};
    Basis basis_;
};

// False when the line turns out not to be needed after all: a line of the
// same direction before it leaves out more, so that the test only met the
// rounding.
bool Solver::onPlane(std::int32_t k, const Line& lk) {
    const long double length = lk.length();
    // The plane's lowest point in the box alone: a corner, or on an edge the
    // point nearest the mean.
    const long double x = lk.a > 0 ? -boxSide : (lk.a < 0 ? boxSide : frame_.meanX);
    const long double y = lk.b > 0 ? -boxSide : (lk.b < 0 ? boxSide : frame_.meanY);
    Point z = Point::of(x, y, lk.distance(length, x, y));
    Basis basis{k, boxConstraint, boxConstraint};
    for (std::int32_t j = 0; j < k; ++j) {
        const Line lj = line(j);
        if (lj.none() || !violated(lj, z)) continue;
        if (sameDirection(lj, lk)) {
            if (strictlyStricter(lj, lk)) return false;
            continue;
        }
        Point moved{};
        std::int32_t binding = noConstraint;
        const Step step = onLine(lk, j, lj, moved, binding);
        if (step == Step::planeNotNeeded) return false;
        if (step == Step::lineNotNeeded) continue;
        z = moved;
        basis = {k, j, binding};
    }
    lowest_ = z;
    basis_ = basis;
    return true;
}

Solver::Step Solver::onLine(const Line& lk, std::int32_t j, const Line& lj, Point& z, std::int32_t& binding) const {
    const Wide turn = cross(lk, lj);
    if (turn == 0) return alongMidline(lk, j, lj, z, binding);
    const long double lengthK = lk.length(), lengthJ = lj.length();
    const long double nkx = static_cast<long double>(lk.a) / lengthK, nky = static_cast<long double>(lk.b) / lengthK;
    const long double njx = static_cast<long double>(lj.a) / lengthJ, njy = static_cast<long double>(lj.b) / lengthJ;
    // The line of equal distances runs along n_j + n_k, and across n_j − n_k:
    // whichever of the two is the longer gives it surely. From a point p0 of
    // it, t = t0 + s·tau along p = p0 + s·r.
    long double px, py, rx, ry, tau;
    if (dot(lk, lj) >= 0) {
        // Nearly one direction: the lines cross far out, and so does the line
        // of equal distances, through the crossing, worked out from integers
        // (100 bits) with one rounding.
        const Wide ck = lk.offset(), cj = lj.offset();
        const long double w = static_cast<long double>(turn);
        px = static_cast<long double>(ck * lj.b - cj * lk.b) / w;
        py = static_cast<long double>(Wide{lk.a} * cj - Wide{lj.a} * ck) / w;
        rx = njx + nkx;
        ry = njy + nky;
        tau = 1 + (njx * nkx + njy * nky);
    } else {
        // Nearly opposite: the lines cross far out, but the line of equal
        // distances passes near both; its point nearest the frame's origin.
        const long double ux = njx - nkx, uy = njy - nky;
        const long double level = static_cast<long double>(lj.offset()) / lengthJ -
                                  static_cast<long double>(lk.offset()) / lengthK;
        px = ux * level / (ux * ux + uy * uy);
        py = uy * level / (ux * ux + uy * uy);
        rx = -uy;
        ry = ux;
        tau = -static_cast<long double>(turn) / (lengthJ * lengthK);
    }
    const long double t0 = lk.distance(lengthK, px, py);
    // The lowest t: s as small as it may be when t rises with s, else as large.
    const bool rising = turn < 0 || dot(lk, lj) >= 0;
    long double low = -infinity, high = infinity;
    clipToBox(px, rx, low, high);
    clipToBox(py, ry, low, high);
    long double s = rising ? low : high;
    binding = boxConstraint;
    const auto at = [&](long double v) { return Point::of(px + v * rx, py + v * ry, t0 + v * tau); };
    z = at(s);
    for (std::int32_t i = 0; i < j; ++i) {
        const Line li = line(i);
        if (li.none() || !violated(li, z)) continue;
        if (sameDirection(li, lk)) {
            if (strictlyStricter(li, lk)) return Step::planeNotNeeded;
            continue;
        }
        if (sameDirection(li, lj)) {
            if (strictlyStricter(li, lj)) return Step::lineNotNeeded;
            continue;
        }
        // d_i(p0) + s·(n_i·r) <= t0 + s·tau, that is s·alpha <= beta.
        const long double lengthI = li.length();
        const long double alpha =
            (static_cast<long double>(li.a) * rx + static_cast<long double>(li.b) * ry) / lengthI - tau;
        const long double beta = t0 - li.distance(lengthI, px, py);
        // A bound on the far side would leave nothing: only the rounding does that.
        if (rising ? !(alpha < 0) : !(alpha > 0)) continue;
        const long double bound = beta / alpha;
        if (rising ? !(bound > s) : !(bound < s)) continue;
        s = bound;
        binding = i;
        z = at(s);
    }
    return Step::moved;
}

// Opposite normals: t is that of the midline, and of its points the one
// nearest the mean within what the lines before leave of it.
Solver::Step Solver::alongMidline(const Line& lk, std::int32_t j, const Line& lj, Point& z, std::int32_t& binding) const {
    const Midline mid(lk, lj, frame_);
    long double low = -infinity, high = infinity;
    clipToBox(mid.x, mid.directionX, low, high);
    clipToBox(mid.y, mid.directionY, low, high);
    std::int32_t lowBinding = boxConstraint, highBinding = boxConstraint;
    const auto at = [&](long double v) {
        return Point::of(mid.x + v * mid.directionX, mid.y + v * mid.directionY, mid.t);
    };
    Point lowEnd = at(low), highEnd = at(high);
    for (std::int32_t i = 0; i < j; ++i) {
        const Line li = line(i);
        if (li.none() || (!violated(li, lowEnd) && !violated(li, highEnd))) continue;
        if (cross(li, lk) == 0) {
            if (sameDirection(li, lk) ? strictlyStricter(li, lk) : strictlyStricter(li, lj)) {
                return sameDirection(li, lk) ? Step::planeNotNeeded : Step::lineNotNeeded;
            }
            continue;
        }
        const long double lengthI = li.length();
        const long double alpha =
            (static_cast<long double>(li.a) * mid.directionX + static_cast<long double>(li.b) * mid.directionY) /
            lengthI;
        const long double bound = (mid.t - li.distance(lengthI, mid.x, mid.y)) / alpha;
        if (alpha > 0 && bound < high) {
            high = bound;
            highBinding = i;
            highEnd = at(high);
        } else if (alpha < 0 && bound > low) {
            low = bound;
            lowBinding = i;
            lowEnd = at(low);
        }
    }
    long double s = 0;
    binding = noConstraint;
    if (low > high) {
        // Both ends within the rounding of one point.
        s = low / 2 + high / 2;
        binding = lowBinding;
    } else if (low > 0) {
        s = low;
        binding = lowBinding;
    } else if (high < 0) {
        s = high;
        binding = highBinding;
    }
    z = at(s);
    return Step::moved;
}

Refined Solver::refine() const {
    std::int32_t members[3];
    int size = 0;
    for (std::int32_t m : {basis_.k, basis_.j, basis_.i}) {
        if (m >= 0) members[size++] = m;
    }
    return refineBasis(segments_, count_, frame_, members, size, lowest_);
}

DeepestPoint Solver::figures(const Refined& refined) const {
    DeepestPoint found;
    found.unbounded = false;
    long double x = lowest_.x, y = lowest_.y, t = lowest_.t;
    // Unproved, the fast steps' figure stands, with room for their rounding
    // far out.
    found.depthAbove = found.depthBelow = 0x1p-20L * std::fabs(t) + 0x1p-30L;
    if (refined.proved) {
        x = refined.x;
        y = refined.y;
        t = refined.t;
        found.depthAbove = refined.tError;
        found.depthBelow = refined.tError + refined.beyond;
    }
    found.depth = 0 - t;
    found.x = static_cast<long double>(frame_.x) + x;
    found.y = static_cast<long double>(frame_.y) + y;
    // Places in the shuffled order, until the order is undone.
    int size = 0;
    const std::int32_t fast[3] = {basis_.k, basis_.j, basis_.i};
    const std::int32_t* members = refined.proved ? refined.members : fast;
    for (int m = 0; m < 3; ++m) {
        if (members[m] >= 0) found.basis[size++] = members[m];
    }
    return found;
}

// The order of Fisher and Yates from a fixed seed, each swap's partner a hash
// of its place, so that the swaps can be undone in reverse with no record.
std::size_t partner(std::size_t place) {
    std::uint64_t z = 0x9e3779b97f4a7c15ull * (place + 0x5d1e2a7c3b9f4861ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return static_cast<std::size_t>((static_cast<WideUnsigned>(z) * (place + 1)) >> 64);
}

void swapSegments(std::int32_t* segments, std::size_t p, std::size_t q) {
    std::int32_t held[4];
    std::memcpy(held, segments + 4 * p, sizeof held);
    std::memmove(segments + 4 * p, segments + 4 * q, sizeof held);
    std::memcpy(segments + 4 * q, held, sizeof held);
}

// How many swaps ahead the partners are worked out and their segments
// fetched: a swap waits on memory, and many such waits overlap.
constexpr std::size_t fetchAhead = 64;

// The swaps of places from `first` by `step` (−1 or 1) for `swaps` of them;
// `settled(place, other)` after each, `other` the place it swapped with.
template <class Settled>
void swapInTurn(std::int32_t* segments, std::size_t first, std::ptrdiff_t step, std::size_t swaps, Settled settled) {
    std::size_t ahead[fetchAhead];
    const auto placeOf = [&](std::size_t n) { return first + static_cast<std::size_t>(step * static_cast<std::ptrdiff_t>(n)); };
    for (std::size_t n = 0; n < fetchAhead && n < swaps; ++n) {
        ahead[n] = partner(placeOf(n));
        __builtin_prefetch(segments + 4 * ahead[n], 1);
    }
    for (std::size_t n = 0; n < swaps; ++n) {
        const std::size_t place = placeOf(n), other = ahead[n % fetchAhead];
        if (n + fetchAhead < swaps) {
            ahead[n % fetchAhead] = partner(placeOf(n + fetchAhead));
            __builtin_prefetch(segments + 4 * ahead[n % fetchAhead], 1);
        }
        swapSegments(segments, place, other);
        settled(place, other);
    }
}

// The lines' count and the sums of their endpoints, for the frame.
struct Ends {
    std::int64_t lines = 0;
    Wide sumX = 0, sumY = 0;

    void add(const std::int32_t* s) {
        if (s[0] == s[2] && s[1] == s[3]) return;
        ++lines;
        sumX += Wide{s[0]} + s[2];
        sumY += Wide{s[1]} + s[3];
    }
};

// Fisher and Yates from the last place down, each place settled once swapped:
// the frame's sums are taken on the way, at no pass of their own.
Ends shuffle(std::int32_t* segments, std::size_t count) {
    Ends ends;
    if (count > 1) swapInTurn(segments, count - 1, -1, count - 1,
                              [&](std::size_t place, std::size_t) { ends.add(segments + 4 * place); });
    if (count > 0) ends.add(segments);
    return ends;
}

// Undone, the swaps carry the basis's places back to the caller's order.
void unshuffle(std::int32_t* segments, std::size_t count, std::int32_t (&basis)[3]) {
    if (count < 2) return;
    swapInTurn(segments, 1, 1, count - 1, [&](std::size_t place, std::size_t other) {
        for (std::int32_t& m : basis) {
            if (m < 0) continue;
            const std::size_t at = static_cast<std::size_t>(m);
            if (at == place) m = static_cast<std::int32_t>(other);
            else if (at == other) m = static_cast<std::int32_t>(place);
        }
    });
}

// The smallest cone that holds every normal met, while it is narrower than a
// half-turn: when every normal fits, the largest distance falls without bound
// along the cone's opposite direction.
class NormalCone {
public:
    /// False once the normals fit no open half-plane.
    bool add(const Line& n) {
        if (!open_) return false;
        if (empty_) {
            low_ = high_ = n;
            empty_ = false;
            return true;
        }
        const Wide fromLow = cross(low_, n), toHigh = cross(n, high_);
        const bool inside = fromLow >= 0 && toHigh >= 0 && (fromLow != 0 || toHigh != 0 || dot(low_, n) > 0);
        if (inside) return true;
        if (fromLow > 0 && cross(high_, n) > 0) {
            high_ = n;
        } else if (toHigh > 0 && cross(n, low_) > 0) {
            low_ = n;
        } else {
            open_ = false;
        }
        return open_;
    }
    bool open() const { return open_; }

private:
    bool empty_ = true;
    bool open_ = true;
    Line low_{}, high_{};
};

// Whether every line's normal lies in one open half-plane: the largest
// distance then falls without bound along the cone's opposite direction.
bool normalsInOpenHalfPlane(const std::int32_t* segments, std::size_t count, const Frame& frame) {
    NormalCone cone;
    for (std::size_t n = 0; n < count && cone.open(); ++n) {
        const Line l = lineOf(segments + 4 * n, frame);
        if (!l.none()) cone.add(l);
    }
    return cone.open();
}

DeepestPoint solve(std::int32_t* segments, std::int32_t count) {
    const std::size_t size = count > 0 ? static_cast<std::size_t>(count) : 0;
    const Ends sums = shuffle(segments, size);
    DeepestPoint found;
    if (sums.lines == 0) {
        unshuffle(segments, size, found.basis);
        return found;
    }
    Frame frame;
    const Wide ends = 2 * Wide{sums.lines};
    // The whole point nearest the mean (a mean of 32-bit values fits 32 bits).
    const auto nearest = [&](Wide sum) {
        const Wide floor = (sum >= 0 ? sum : sum - ends + 1) / ends;
        return static_cast<std::int64_t>(2 * (sum - floor * ends) >= ends ? floor + 1 : floor);
    };
    frame.x = nearest(sums.sumX);
    frame.y = nearest(sums.sumY);
    frame.meanX = static_cast<long double>(sums.sumX - frame.x * ends) / static_cast<long double>(ends);
    frame.meanY = static_cast<long double>(sums.sumY - frame.y * ends) / static_cast<long double>(ends);

    Solver solver(segments, count, frame);
    solver.run();
    const Refined refined = solver.refine();
    // A basis proved holds 0 among its normals: t* is bounded. Without one,
    // the normals themselves tell, exactly.
    if (refined.proved || !normalsInOpenHalfPlane(segments, size, frame)) found = solver.figures(refined);
    unshuffle(segments, size, found.basis);
    return found;
}

}  // namespace deepest_point_detail

DeepestPoint findDeepestPoint(std::int32_t* segments, std::int32_t count) {
    return deepest_point_detail::solve(segments, count);
}
