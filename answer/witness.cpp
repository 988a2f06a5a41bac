#include "answer/witness.h"

#include "checker/point_judging.h"
#include "checker/segment_box.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// From the square the input's coordinates fill out to the one that holds every
// corner: a witness near the origin is written with the most digits to spare.
constexpr int squares[] = {32, 48, 64, 80, 100};
// Corners tried of one polygon, spread along it, beside its centre.
constexpr std::size_t cornersTried = 16;

std::vector<PlanePoint> candidates(const ClippedRegion& clipped) {
    std::vector<PlanePoint> points;
    const std::vector<PlanePoint>& polygon = clipped.polygon;
    if (polygon.empty()) return points;
    // The mean of the corners lies well inside a region with area; of a
    // degenerate one it is the middle of its segment.
    double sx = 0, sy = 0;
    for (const PlanePoint& p : polygon) {
        sx += p.x;
        sy += p.y;
    }
    const double n = static_cast<double>(polygon.size());
    points.push_back({sx / n, sy / n});
    const std::size_t step = std::max<std::size_t>(1, polygon.size() / cornersTried);
    for (std::size_t i = 0; i < polygon.size(); i += step) {
        const PlanePoint& p = polygon[i];
        const PlanePoint& q = polygon[(i + 1) % polygon.size()];
        points.push_back(p);
        points.push_back({p.x / 2 + q.x / 2, p.y / 2 + q.y / 2});
    }
    return points;
}

std::optional<PlanePoint> tryIn(const ClippedRegion& clipped, RegionKind wanted, const std::int32_t* segments,
                                std::int32_t count) {
    if (clipped.kind == RegionKind::empty || (wanted == RegionKind::area && clipped.kind != RegionKind::area)) {
        return std::nullopt;
    }
    for (const PlanePoint& p : candidates(clipped)) {
        if (checkerAccepts(p.x, p.y, segments, count)) return p;
    }
    return std::nullopt;
}

// The whole region when it is bounded; then the box of the segments, a unit
// wider all round, where a jury looks first; then growing squares.
std::optional<PlanePoint> searchSquares(const Region& region, const std::int32_t* segments, std::int32_t count,
                                        RegionKind wanted) {
    if (region.bounded()) {
        if (auto found = tryIn(region.whole(), wanted, segments, count)) return found;
    }
    if (count > 0) {
        const SegmentBox box = segmentBox(segments, static_cast<std::size_t>(count));
        const ClipBox around = ClipBox::of(std::int64_t{box.minX} - 1, std::int64_t{box.minY} - 1,
                                           std::int64_t{box.maxX} + 1, std::int64_t{box.maxY} + 1);
        if (auto found = tryIn(region.clip(around), wanted, segments, count)) return found;
    }
    for (int k : squares) {
        if (auto found = tryIn(region.clip(ClipBox::square(k)), wanted, segments, count)) return found;
    }
    return std::nullopt;
}

// The half-plane moved out by nine tenths of the tolerance, its coefficients
// first scaled up to about 2^40 so that the move is a whole number. The move
// is only a guess where to look: the checker's own code judges what is found.
HalfPlane relaxed(const std::int32_t* s) {
    const HalfPlane h = leftOf(s);
    const double length = std::hypot(static_cast<double>(h.a), static_cast<double>(h.b));
    const std::int64_t largest = std::max(std::llabs(h.a), std::llabs(h.b));
    const std::int64_t scale = std::max<std::int64_t>(1, (std::int64_t{1} << 40) / largest);
    const wide::Int<1> k = wide::Int<1>::of(scale);
    const std::int64_t move = static_cast<std::int64_t>(std::floor(0.9 * tolerance * length * static_cast<double>(scale)));
    const wide::Int<3> c = h.c * k;
    wide::Int<2> scaledC;
    scaledC.limb[0] = c.limb[0];
    scaledC.limb[1] = c.limb[1];
    return {h.a * scale, h.b * scale, scaledC + wide::Int<2>::of(move)};
}

}  // namespace

bool checkerAccepts(double x, double y, const std::int32_t* segments, std::int32_t count) {
    // The checker refuses a point that is not finite before it judges one.
    return std::isfinite(x) && std::isfinite(y) &&
           judgePoint(x, y, segments, count, [](std::int32_t, const std::int32_t*, double) {}).accepted;
}

std::optional<PlanePoint> findWitnessWithin(const Region& region, const std::int32_t* segments, std::int32_t count) {
    if (region.kind() == RegionKind::empty) return std::nullopt;
    return searchSquares(region, segments, count, region.kind());
}

std::optional<PlanePoint> findWitness(const Region& region, const std::int32_t* segments, std::int32_t count) {
    if (region.kind() == RegionKind::empty) return std::nullopt;
    if (auto found = findWitnessWithin(region, segments, count)) return found;
    // A region thinner than the doubles can resolve may still hold accepted
    // points within the tolerance of it.
    return findNearMiss(segments, count);
}

std::optional<PlanePoint> findNearMiss(const std::int32_t* segments, std::int32_t count) {
    // Reserved whole, and handed to the region, which sorts them in place.
    std::vector<HalfPlane> halfPlanes;
    halfPlanes.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t* s = segments + 4 * static_cast<std::size_t>(i);
        if (s[0] != s[2] || s[1] != s[3]) halfPlanes.push_back(relaxed(s));
    }
    const Region region(std::move(halfPlanes));
    return searchSquares(region, segments, count, RegionKind::degenerate);
}
