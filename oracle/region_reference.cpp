#include "oracle/region_reference.h"

#include "region/wide_int.h"

#include <vector>

namespace {

using wide::Int;

// u·x + v·y + w >= 0 (or > 0), u and v 33 bits, w 65 bits.
struct Inequality {
    Int<1> u, v;
    Int<2> w;
};

// alpha·t + beta >= 0 (or > 0) on a line.
struct OnLine {
    Int<2> alpha;
    Int<3> beta;
};

struct Interval {
    bool feasible = true;
    bool hasLow = false, hasHigh = false;
};

// -beta1/alpha1 against -beta2/alpha2, both alphas non-zero.
int compareRoots(const OnLine& p, const OnLine& q) {
    // -b1/a1 < -b2/a2  <=>  -b1·a2·s < -b2·a1·s with s = sign(a1·a2) ... written as
    // sign(b2·a1 − b1·a2) times the sign of a1·a2.
    const int difference = wide::compare(q.beta * p.alpha, p.beta * q.alpha);
    return p.alpha.negative() == q.alpha.negative() ? difference : -difference;
}

// Eliminates v's variable: every pair of opposite signs of v gives one
// inequality in the other variable, as the positive combination
// (−v_j)·I_i + v_i·I_j (v_i > 0 > v_j).
Interval eliminate(const std::vector<Inequality>& all, bool strict) {
    std::vector<OnLine> rest;
    for (const Inequality& i : all) {
        if (i.v.zero()) rest.push_back({wide::widen<2>(i.u), wide::widen<3>(i.w)});
    }
    for (const Inequality& i : all) {
        if (i.v.sign() <= 0) continue;
        for (const Inequality& j : all) {
            if (j.v.sign() >= 0) continue;
            const Int<1> minusVj = -j.v;
            rest.push_back({minusVj * i.u + i.v * j.u, minusVj * i.w + i.v * j.w});
        }
    }
    Interval result;
    const OnLine* low = nullptr;
    const OnLine* high = nullptr;
    for (const OnLine& r : rest) {
        if (r.alpha.zero()) {
            const int s = r.beta.sign();
            if (s < 0 || (strict && s == 0)) result.feasible = false;
        } else if (!r.alpha.negative()) {
            if (low == nullptr || compareRoots(r, *low) > 0) low = &r;
        } else {
            if (high == nullptr || compareRoots(r, *high) < 0) high = &r;
        }
    }
    if (low != nullptr && high != nullptr) {
        const int order = compareRoots(*low, *high);
        if (order > 0 || (strict && order == 0)) result.feasible = false;
    }
    result.hasLow = low != nullptr;
    result.hasHigh = high != nullptr;
    return result;
}

}  // namespace

ReferenceRegion referenceRegion(const std::int32_t* segments, std::int32_t count) {
    std::vector<Inequality> byX, byY;
    for (std::int32_t k = 0; k < count; ++k) {
        const std::int64_t x1 = segments[4 * k], y1 = segments[4 * k + 1];
        const std::int64_t x2 = segments[4 * k + 2], y2 = segments[4 * k + 3];
        if (x1 == x2 && y1 == y2) continue;
        // Left of the direction (dx, dy) from (x1, y1): dx·(y − y1) − dy·(x − x1) >= 0.
        const Int<1> dx = Int<1>::of(x2 - x1), dy = Int<1>::of(y2 - y1);
        const Int<2> w = dy * Int<1>::of(x1) - dx * Int<1>::of(y1);
        byX.push_back({-dy, dx, w});  // y eliminated, x left
        byY.push_back({dx, -dy, w});  // x eliminated, y left
    }
    ReferenceRegion region;
    const Interval xs = eliminate(byX, false);
    if (!xs.feasible) return region;
    region.kind = eliminate(byX, true).feasible ? RegionKind::area : RegionKind::degenerate;
    const Interval ys = eliminate(byY, false);
    region.bounded = xs.hasLow && xs.hasHigh && ys.hasLow && ys.hasHigh;
    return region;
}
