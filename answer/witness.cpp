#include "answer/witness.h"

#include "answer/strip_walk.h"
#include "answer/wedge_search.h"
#include "checker/point_judging.h"
#include "checker/segment_box.h"
#include "region/basis_depth.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The checker's verdict on a point of doubles.
struct Tried {
    PlanePoint point;
    double farthest;
    bool accepted;
};

Tried judged(double x, double y, const std::int32_t* segments, std::int32_t count) {
    // The checker refuses a point that is not finite before it judges one.
    if (!std::isfinite(x) || !std::isfinite(y)) return {{x, y}, float_math::infinity, false};
    const PointJudgement j = judgePoint(x, y, segments, count, [](std::int32_t, const std::int32_t*, double) {});
    return {{x, y}, j.counted, j.accepted};
}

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
        if (judged(p.x, p.y, segments, count).accepted) return p;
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

// The doubles tried around a point, each way on each axis.
constexpr int neighbourSteps = 2;

double stepped(double v, int steps) {
    for (; steps > 0; --steps) v = std::nextafter(v, float_math::infinity);
    for (; steps < 0; ++steps) v = std::nextafter(v, -float_math::infinity);
    return v;
}

// The point rounded to doubles, then the doubles around it nearest first: the
// first the checker accepts, or the best of all.
Tried bestAround(long double x, long double y, const std::int32_t* segments, std::int32_t count) {
    const double cx = static_cast<double>(x), cy = static_cast<double>(y);
    Tried best = judged(cx, cy, segments, count);
    for (int ring = 1; ring <= neighbourSteps && !best.accepted; ++ring) {
        for (int dx = -ring; dx <= ring && !best.accepted; ++dx) {
            for (int dy = -ring; dy <= ring && !best.accepted; ++dy) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const Tried t = judged(stepped(cx, dx), stepped(cy, dy), segments, count);
                if (t.accepted || t.farthest < best.farthest) best = t;
            }
        }
    }
    return best;
}

}  // namespace

bool checkerAccepts(double x, double y, const std::int32_t* segments, std::int32_t count) {
    return judged(x, y, segments, count).accepted;
}

std::optional<PlanePoint> findWitness(const Region& region, const DeepestPoint* deepest,
                                      const std::int32_t* segments, std::int32_t count) {
    if (region.kind() == RegionKind::empty) return std::nullopt;
    // The centre of the largest disc stays accepted under any rounding of it.
    if (region.kind() == RegionKind::area && deepest != nullptr && !deepest->unbounded) {
        const Tried centre = judged(static_cast<double>(deepest->x), static_cast<double>(deepest->y), segments, count);
        if (centre.accepted) return centre.point;
    }
    if (auto found = searchSquares(region, segments, count, region.kind())) return found;
    // A wedge thinner than the doubles' step wherever the squares met it.
    if (region.kind() != RegionKind::area) return std::nullopt;
    return searchWedge(segments, count, region.clip(ClipBox::square(squares[std::size(squares) - 1])), checkerAccepts);
}

std::optional<PlanePoint> findWitnessNear(const DeepestPoint& deepest, const std::int32_t* segments,
                                          std::int32_t count) {
    if (deepest.unbounded) return std::nullopt;
    const Tried around = bestAround(deepest.x, deepest.y, segments, count);
    return around.accepted ? std::optional<PlanePoint>(around.point) : std::nullopt;
}

NearMiss findNearMiss(const DeepestPoint& deepest, const std::int32_t* segments, std::int32_t count) {
    NearMiss miss;
    if (deepest.unbounded) return miss;
    // A basis whose t is at or above the tolerance, exactly, proves that the
    // checker refuses every point; below it, only a point it accepts proves
    // the opposite.
    if (basisReaches(segments, deepest.basis, tolerance)) return miss;
    Tried best = bestAround(deepest.x, deepest.y, segments, count);
    if (!best.accepted) {
        if (const auto along = walkAlongStrip(segments, count, deepest.basis, deepest.x, deepest.y, checkerAccepts)) {
            best = judged(along->x, along->y, segments, count);
        }
    }
    miss.point = best.point;
    miss.pointAccepted = best.accepted;
    miss.finding = best.accepted ? NearMiss::Finding::accepted : NearMiss::Finding::refused;
    return miss;
}
