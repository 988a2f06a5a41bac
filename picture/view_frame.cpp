#include "picture/view_frame.h"

#include <algorithm>
#include <cmath>

namespace {

struct Box {
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    bool empty() const { return minX > maxX; }
    void add(double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

}  // namespace

ViewFrame frameFor(const PointJudgement& judgement, const std::vector<ChosenSegment>& segments) {
    Box box;
    for (const ChosenSegment& chosen : segments) {
        const std::int32_t* s = judgement.segment(chosen.index);
        box.add(s[0], s[1]);
        box.add(s[2], s[3]);
    }
    ViewFrame frame;
    const bool pointFinite = std::isfinite(judgement.x) && std::isfinite(judgement.y);
    if (box.empty()) {
        frame.pointFramed = pointFinite;
        if (pointFinite) box.add(judgement.x, judgement.y);
        else box.add(0, 0);
    } else if (pointFinite) {
        // The point joins the frame while it leaves the segments at least a
        // third of the view; farther off, it is shown as an arrow at the edge.
        const double size = std::max({box.maxX - box.minX, box.maxY - box.minY, 1.0});
        const double offX = std::max({box.minX - judgement.x, judgement.x - box.maxX, 0.0});
        const double offY = std::max({box.minY - judgement.y, judgement.y - box.maxY, 0.0});
        frame.pointFramed = std::max(offX, offY) <= size;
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
    frame.worldX = box.minX / 2 + box.maxX / 2;
    frame.worldY = box.minY / 2 + box.maxY / 2;
    return frame;
}
