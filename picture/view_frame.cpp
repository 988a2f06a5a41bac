#include "picture/view_frame.h"

#include <algorithm>
#include <cmath>

namespace {

// The point joins the frame while the segments keep at least an eighth of it.
constexpr double farthestFramed = 7;

}  // namespace

ViewFrame frameFor(const PointJudgement& judgement, const PlaneBox& bounds) {
    PlaneBox box = bounds;
    ViewFrame frame;
    const bool pointFinite = std::isfinite(judgement.x) && std::isfinite(judgement.y);
    if (box.empty()) {
        frame.pointFramed = pointFinite;
        if (pointFinite) box.add(judgement.x, judgement.y);
        else box.add(0, 0);
    } else if (pointFinite) {
        // Segments that all lie on one spot are a dot at any scale, so a point
        // beside them is framed however far it is.
        const double size = std::max(box.maxX - box.minX, box.maxY - box.minY);
        const double offX = std::max({box.minX - judgement.x, judgement.x - box.maxX, 0.0});
        const double offY = std::max({box.minY - judgement.y, judgement.y - box.maxY, 0.0});
        frame.pointFramed = size == 0 || std::max(offX, offY) <= farthestFramed * size;
        if (frame.pointFramed) box.add(judgement.x, judgement.y);
    } else {
        frame.pointFramed = false;
    }
    const double spanX = box.maxX - box.minX, spanY = box.maxY - box.minY;
    const double plotW = canvas::right - canvas::left, plotH = canvas::bottom - canvas::top;
    if (spanX == 0 && spanY == 0) frame.scale = 1;
    else if (spanX == 0) frame.scale = plotH / spanY;
    else if (spanY == 0) frame.scale = plotW / spanX;
    else frame.scale = std::min(plotW / spanX, plotH / spanY);
    // A point beyond the frame is an arrow at the plot's edge, in a margin of its own.
    if (!frame.pointFramed) frame.scale *= 0.8;
    frame.worldX = box.minX / 2 + box.maxX / 2;
    frame.worldY = box.minY / 2 + box.maxY / 2;
    return frame;
}
