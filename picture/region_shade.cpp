#include "picture/region_shade.h"

#include "picture/svg_writing.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Corners nearer than this (canvas units) to the last one kept are merged: a
// million-gon keeps about one corner a unit of its outline, and what is
// drawn stays within a unit of the region.
constexpr double mergedWithin = 1;
// A part whose mean width (twice its area over its outline) is below this
// would be a faint hairline: it is drawn as a thick line or a dot instead.
constexpr double thinnestShaded = 1.5;

// The same two doubles as a point of the plane, so that a region's corners
// become canvas points where they lie: a million-gon is held once.
using CanvasPoint = PlanePoint;

// The convex polygon (or the segment, or the point) on the inner side of one
// side of the box. `outside` is > 0 beyond that side.
template <class Outside>
std::vector<CanvasPoint> cutBy(std::vector<CanvasPoint> points, Outside outside) {
    // Wholly on the inner side, as a region in the view is: nothing to copy.
    if (std::none_of(points.begin(), points.end(), [&](const CanvasPoint& p) { return outside(p) > 0; })) {
        return points;
    }
    std::vector<CanvasPoint> kept;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const CanvasPoint& a = points[k];
        const CanvasPoint& b = points[(k + 1) % points.size()];
        const double da = outside(a), db = outside(b);
        if (da <= 0) kept.push_back(a);
        if ((da <= 0) != (db <= 0)) {
            const double t = da / (da - db);
            kept.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return kept;
}

std::vector<CanvasPoint> cutTo(std::vector<CanvasPoint> points, const Box& box) {
    points = cutBy(std::move(points), [&](const CanvasPoint& p) { return box.left - p.x; });
    points = cutBy(std::move(points), [&](const CanvasPoint& p) { return p.x - box.right; });
    points = cutBy(std::move(points), [&](const CanvasPoint& p) { return box.top - p.y; });
    return cutBy(std::move(points), [&](const CanvasPoint& p) { return p.y - box.bottom; });
}

std::vector<CanvasPoint> merged(const std::vector<CanvasPoint>& points) {
    std::vector<CanvasPoint> kept;
    const auto near = [](const CanvasPoint& a, const CanvasPoint& b) {
        return std::hypot(a.x - b.x, a.y - b.y) < mergedWithin;
    };
    for (const CanvasPoint& p : points) {
        if (kept.empty() || !near(kept.back(), p)) kept.push_back(p);
    }
    while (kept.size() > 1 && near(kept.back(), kept.front())) kept.pop_back();
    return kept;
}

double meanWidth(const std::vector<CanvasPoint>& points) {
    double twiceArea = 0, outline = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const CanvasPoint& a = points[k];
        const CanvasPoint& b = points[(k + 1) % points.size()];
        twiceArea += a.x * b.y - b.x * a.y;
        outline += std::hypot(b.x - a.x, b.y - a.y);
    }
    return outline > 0 ? std::fabs(twiceArea) / outline : 0;
}

}  // namespace

RegionKind shadeRegion(std::string& svg, const RegionShade& region, const PlaneView& view, const Box& clip) {
    ClippedRegion part =
        region.within(view.toPlaneX(clip.left), view.toPlaneY(clip.bottom), view.toPlaneX(clip.right),
                      view.toPlaneY(clip.top));
    // Cut on the canvas, not in the plane: the region comes within a box of
    // whole numbers, which a deep zoom makes millions of canvas units wide.
    std::vector<CanvasPoint> points = std::move(part.polygon);
    for (CanvasPoint& p : points) {
        p = {view.toCanvasX(p.x), view.toCanvasY(p.y)};
    }
    points = merged(cutTo(std::move(points), clip));
    if (points.empty()) return RegionKind::empty;

    std::vector<double> coordinates;
    for (const CanvasPoint& p : points) {
        coordinates.push_back(p.x);
        coordinates.push_back(p.y);
    }
    if (part.kind == RegionKind::area && points.size() >= 3 && meanWidth(points) >= thinnestShaded) {
        appendPath(svg, "rg", coordinates.data(), coordinates.size(), true);
        return RegionKind::area;
    }
    // A point is a stroke of no length, which round caps draw as a dot.
    if (points.size() == 1) coordinates.insert(coordinates.end(), {points[0].x, points[0].y});
    appendPath(svg, "rgd", coordinates.data(), coordinates.size(), points.size() >= 3);
    return RegionKind::degenerate;
}
