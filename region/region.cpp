#include "region/region.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

// Every corner of the unclipped region is the crossing of two segments' lines,
// within 2^98 of the origin, and a region without corners has a point within
// 2^66: inside this square the region keeps its kind, and it is bounded
// exactly when it keeps off the square's sides.
constexpr int decidingSquare = 100;

// A line of one walk: >= 0 for the envelopes' lines, negative for the others.
using Ref = std::int32_t;
constexpr Ref leftRef = -1, rightRef = -2, bottomRef = -3, topRef = -4;

// How many lines ahead an envelope fetches the segment of a line.
constexpr std::size_t prefetchAhead = 16;

struct Corner {
    Ref p;
    Ref q;
};

}  // namespace

ClipBox ClipBox::square(int k) {
    wide::Int<2> bound = wide::Int<2>::of(0);
    bound.limb[k / 64] = std::uint64_t{1} << (k % 64);
    return {-bound, -bound, bound, bound};
}

ClipBox ClipBox::of(std::int64_t minX, std::int64_t minY, std::int64_t maxX, std::int64_t maxY) {
    return {wide::Int<2>::of(minX), wide::Int<2>::of(minY), wide::Int<2>::of(maxX), wide::Int<2>::of(maxY)};
}

ClipBox ClipBox::around(double minX, double minY, double maxX, double maxY) {
    const auto whole = [](double v, bool up) {
        const double limit = 4e18;
        const double r = up ? std::ceil(v) : std::floor(v);
        return static_cast<std::int64_t>(std::max(-limit, std::min(limit, r)));
    };
    return of(whole(minX, false), whole(minY, false), whole(maxX, true), whole(maxY, true));
}

struct Region::Walk {
    RegionKind kind = RegionKind::empty;
    bool touchesBox = false;
    std::vector<PlanePoint> polygon;
};

namespace {

// Lower bounds by rising slope, upper bounds by falling slope: both envelopes
// then meet their lines from left to right. For b of one sign, slope p below
// slope q is the turn from p to q, one way or the other. Of lines of one slope
// the strictest is kept, in place; returns how many are kept.
// `full` gives a line's half-plane, `fetch` readies it to be given soon.
template <class Line, class Full, class Fetch>
std::size_t sortKeepingStrictest(Line* first, Line* last, int way, Full full, Fetch fetch) {
    std::sort(first, last, [way](const Line& p, const Line& q) {
        return wide::productDifferenceSign(p.a, q.b, q.a, p.b) == way;
    });
    std::size_t kept = 0;
    HalfPlane keptLine{};  // the half-plane of first[kept - 1], once worked out
    bool keptKnown = false;
    for (Line* l = first; l != last; ++l) {
        if (last - l > static_cast<std::ptrdiff_t>(prefetchAhead)) fetch(l[prefetchAhead]);
        if (kept > 0 && wide::productDifferenceSign(first[kept - 1].a, l->b, l->a, first[kept - 1].b) == 0) {
            if (!keptKnown) keptLine = full(first[kept - 1]);
            keptKnown = true;
            const HalfPlane h = full(*l);
            if (stricter(h, keptLine)) {
                first[kept - 1] = *l;
                keptLine = h;
            }
        } else {
            first[kept++] = *l;
            keptKnown = false;
        }
    }
    return kept;
}

}  // namespace

Region::Region(const std::int32_t* segments, std::int32_t count) : segments_(segments) {
    // The slopes alone are sorted, beside the segments' places; only the
    // places are kept. Room for all in both: only the pages that are filled
    // are ever touched, and no growth copies a million lines.
    struct Slope {
        std::int64_t a, b;
        std::int32_t segment;
    };
    std::vector<Slope> lower, upper;
    lower.reserve(static_cast<std::size_t>(std::max(count, 0)));
    upper.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t* s = segments + 4 * static_cast<std::size_t>(i);
        if (s[0] == s[2] && s[1] == s[3]) continue;
        ++halfPlanes_;
        const std::int64_t a = std::int64_t{s[1]} - s[3], b = std::int64_t{s[2]} - s[0];
        if (b > 0) lower.push_back({a, b, i});
        else if (b < 0) upper.push_back({a, b, i});
        else addSide(leftOf(s), i);
    }
    const auto full = [segments](const Slope& l) { return leftOf(segments + 4 * static_cast<std::size_t>(l.segment)); };
    const auto fetch = [segments](const Slope& l) { __builtin_prefetch(segments + 4 * static_cast<std::size_t>(l.segment)); };
    lower.resize(sortKeepingStrictest(lower.data(), lower.data() + lower.size(), 1, full, fetch));
    upper.resize(sortKeepingStrictest(upper.data(), upper.data() + upper.size(), -1, full, fetch));
    lowerCount_ = lower.size();
    lineCount_ = lower.size() + upper.size();
    order_.reserve(lineCount_);
    for (const std::vector<Slope>* lines : {&lower, &upper}) {
        for (const Slope& l : *lines) order_.push_back(l.segment);
    }
    std::vector<Slope>().swap(lower);
    std::vector<Slope>().swap(upper);
    decide();
}

void Region::addSide(const HalfPlane& h, std::int32_t segment) {
    if (h.a > 0) {
        if (!hasLeft_ || stricter(h, left_)) {
            left_ = h;
            leftSegment_ = segment;
        }
        hasLeft_ = true;
    } else {
        if (!hasRight_ || stricter(h, right_)) {
            right_ = h;
            rightSegment_ = segment;
        }
        hasRight_ = true;
    }
}

void Region::decide() {
    Walk deciding = walk(ClipBox::square(decidingSquare));
    kind_ = deciding.kind;
    bounded_ = kind_ != RegionKind::empty && !deciding.touchesBox;
    if (bounded_) whole_ = {kind_, std::move(deciding.polygon)};
}

ClippedRegion Region::clip(const ClipBox& box) const {
    Walk w = walk(box);
    return {w.kind, std::move(w.polygon)};
}

void Region::decisiveSegments(std::int32_t (&places)[3]) const {
    places[0] = places[1] = places[2] = -1;
    walk(ClipBox::square(decidingSquare), places);
}

// Within the box, the region is {x in [left, right], L(x) <= y <= U(x)}, with
// L the upper envelope of the lower bounds and U the lower envelope of the
// upper bounds. g = U − L is concave, so the region's x range is the one run
// of events (x = left, right, or a corner of an envelope) where g >= 0, and
// its ends lie on the pieces next to that run.
Region::Walk Region::walk(const ClipBox& box, std::int32_t* decisive) const {
    const HalfPlane boxLeft = rightOfX(box.minX), boxRight = leftOfX(box.maxX);
    const HalfPlane bottom = aboveY(box.minY), top = belowY(box.maxY);
    const bool leftIsBox = !hasLeft_ || stricter(boxLeft, left_);
    const bool rightIsBox = !hasRight_ || stricter(boxRight, right_);
    const HalfPlane& left = leftIsBox ? boxLeft : left_;
    const HalfPlane& right = rightIsBox ? boxRight : right_;
    // By value: a line of segments is worked out again each time it is met.
    auto line = [&](Ref r) -> HalfPlane {
        if (r >= 0) return this->line(static_cast<std::size_t>(r));
        return r == leftRef ? left : r == rightRef ? right : r == bottomRef ? bottom : top;
    };
    auto isBox = [&](Ref r) {
        return r == bottomRef || r == topRef || (r == leftRef && leftIsBox) || (r == rightRef && rightIsBox);
    };

    // Where nothing is left, the lines about the event where g (below) is
    // largest alone leave nothing: g is concave, so that event is the first
    // after which g does not rise, and the lines of the pieces on both sides
    // of it make a g of their own that is largest there, below 0. Sides of
    // the box among them are none of the segments'.
    bool noted = decisive == nullptr;
    auto segmentOf = [&](Ref r) -> std::int32_t {
        if (r >= 0) return order_[static_cast<std::size_t>(r)];
        if (r == leftRef && !leftIsBox) return leftSegment_;
        if (r == rightRef && !rightIsBox) return rightSegment_;
        return -1;
    };
    auto note = [&](Ref p, Ref q, Ref r) {
        if (noted) return;
        noted = true;
        int size = 0;
        for (Ref ref : {p, q, r}) {
            const std::int32_t segment = segmentOf(ref);
            if (segment >= 0) decisive[size++] = segment;
        }
    };

    Walk result;
    // left's bound above right's: nothing is left. Both are x >= -c/a in
    // effect, so the bounds compare as -c_l/a_l against -c_r/a_r, with a_r < 0.
    const int width = wide::compare(left.c * wide::Int<1>::of(right.a), right.c * wide::Int<1>::of(left.a));
    if (width > 0) {
        note(leftRef, rightRef, bottomRef);
        return result;
    }

    // The envelopes, with the box's sides among their lines at slope 0 (a = 0).
    auto envelope = [&](std::size_t first, std::size_t end, Ref boxSide) {
        std::vector<Ref> hull;
        hull.reserve(end - first + 1);
        // The last line of the hull, worked out once for all the lines it meets.
        HalfPlane back{};
        auto push = [&](Ref r, const HalfPlane& h) {
            while (!hull.empty()) {
                if (turn(back, h) == 0) {
                    if (!stricter(h, back)) return;
                    hull.pop_back();
                    if (!hull.empty()) back = line(hull.back());
                    continue;
                }
                // The last line is needed only where it rises above (or, for
                // upper bounds, sinks below) the crossing of its neighbours.
                if (hull.size() >= 2) {
                    const HalfPlane before = line(hull[hull.size() - 2]);
                    if (sideOfCrossing(back, before, h) >= 0) {
                        hull.pop_back();
                        back = before;
                        continue;
                    }
                }
                break;
            }
            // A kept corner turns the envelope's way: no two lines of one
            // slope, and the last rises above its neighbours' crossing.
            assert(hull.empty() || turn(back, h) != 0);
            assert(hull.size() < 2 || sideOfCrossing(back, line(hull[hull.size() - 2]), h) < 0);
            hull.push_back(r);
            back = h;
        };
        bool sidePushed = false;
        for (std::size_t k = first; k < end; ++k) {
            // The segments lie in the file's order, the lines by slope: the
            // segment of a line met a little later is fetched ahead.
            if (k + prefetchAhead < end) {
                __builtin_prefetch(segments_ + 4 * static_cast<std::size_t>(order_[k + prefetchAhead]));
            }
            const HalfPlane h = this->line(k);
            if (!sidePushed && h.a <= 0) {
                push(boxSide, line(boxSide));
                sidePushed = true;
            }
            push(static_cast<Ref>(k), h);
        }
        if (!sidePushed) push(boxSide, line(boxSide));
        return hull;
    };
    std::vector<Ref> lo = envelope(0, lowerCount_, bottomRef);
    std::vector<Ref> hi = envelope(lowerCount_, lineCount_, topRef);

    std::size_t i = 0, j = 0;
    // The side of h that the corner k of an envelope lies on.
    auto loSide = [&](const HalfPlane& h, std::size_t k) { return sideOfCrossing(h, line(lo[k]), line(lo[k + 1])); };
    auto hiSide = [&](const HalfPlane& h, std::size_t k) { return sideOfCrossing(h, line(hi[k]), line(hi[k + 1])); };
    // The pieces that hold the left end: corners on or left of it are behind.
    while (i + 1 < lo.size() && loSide(left, i) <= 0) ++i;
    while (j + 1 < hi.size() && hiSide(left, j) <= 0) ++j;

    // The corners of both chains over the run of events where g >= 0, with
    // the crossings where g passes 0 on the pieces just before and after it.
    // An event is x = left or right (a corner of each chain) or a corner of
    // one envelope; (i, j) is the piece just before it when it is met.
    std::vector<Corner> lowerChain, upperChain;
    // At most a corner of each piece, both ends and two crossings.
    lowerChain.reserve(lo.size() + 3);
    upperChain.reserve(hi.size() + 3);
    bool started = false, closed = false, positive = false;
    enum EventKind { leftEnd, lowerCorner, upperCorner, rightEnd };
    auto event = [&](int g, EventKind kind, Corner lowerAt, Corner upperAt) {
        const Corner pieceCrossing{lo[i], hi[j]};
        if (closed) return;
        if (g < 0) {
            if (started) {
                lowerChain.push_back(pieceCrossing);
                upperChain.push_back(pieceCrossing);
                closed = true;
            }
            return;
        }
        if (!started && kind != leftEnd) {
            lowerChain.push_back(pieceCrossing);
            upperChain.push_back(pieceCrossing);
        }
        started = true;
        positive = positive || g > 0;
        if (kind != upperCorner) lowerChain.push_back(lowerAt);
        if (kind != lowerCorner) upperChain.push_back(upperAt);
    };
    // Whether g does not rise on the pieces (i, j): U's slope at most L's.
    auto falls = [&] { return !noted && !started && turn(line(lo[i]), line(hi[j])) >= 0; };
    // At x = left.
    event(sideOfCrossing(line(hi[j]), left, line(lo[i])), leftEnd, {leftRef, lo[i]}, {leftRef, hi[j]});
    if (falls()) note(leftRef, lo[i], hi[j]);
    while (!closed) {
        bool takeLo = i + 1 < lo.size() && loSide(right, i) > 0;
        bool takeHi = j + 1 < hi.size() && hiSide(right, j) > 0;
        if (takeLo && takeHi) {
            const ExactPoint pl = crossing(line(lo[i]), line(lo[i + 1])), ph = crossing(line(hi[j]), line(hi[j + 1]));
            if (compareX(pl, ph) <= 0) takeHi = false;
            else takeLo = false;
        }
        if (takeLo) {
            event(loSide(line(hi[j]), i), lowerCorner, {lo[i], lo[i + 1]}, {});
            ++i;
            if (falls()) note(lo[i - 1], lo[i], hi[j]);
        } else if (takeHi) {
            event(hiSide(line(lo[i]), j), upperCorner, {}, {hi[j], hi[j + 1]});
            ++j;
            if (falls()) note(hi[j - 1], hi[j], lo[i]);
        } else {
            break;
        }
    }
    // At x = right.
    event(sideOfCrossing(line(hi[j]), right, line(lo[i])), rightEnd, {rightRef, lo[i]}, {rightRef, hi[j]});
    if (!started) {
        note(rightRef, lo[i], hi[j]);
        return result;
    }

    result.kind = positive && width < 0 ? RegionKind::area : RegionKind::degenerate;
    for (const std::vector<Corner>* chain : {&lowerChain, &upperChain}) {
        for (const Corner& c : *chain) result.touchesBox = result.touchesBox || isBox(c.p) || isBox(c.q);
    }
    // The envelopes have done their part: their room goes to the polygon.
    std::vector<Ref>().swap(lo);
    std::vector<Ref>().swap(hi);
    result.polygon.reserve(lowerChain.size() + upperChain.size());
    auto add = [&](const Corner& c) {
        const ExactPoint p = crossing(line(c.p), line(c.q));
        const PlanePoint q{approximateX(p), approximateY(p)};
        if (!result.polygon.empty() && result.polygon.back().x == q.x && result.polygon.back().y == q.y) return;
        result.polygon.push_back(q);
    };
    for (const Corner& c : lowerChain) add(c);
    for (auto c = upperChain.rbegin(); c != upperChain.rend(); ++c) add(*c);
    while (result.polygon.size() > 1 && result.polygon.front().x == result.polygon.back().x &&
           result.polygon.front().y == result.polygon.back().y) {
        result.polygon.pop_back();
    }
    return result;
}
