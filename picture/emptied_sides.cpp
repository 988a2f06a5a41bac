#include "picture/emptied_sides.h"

#include "picture/svg_writing.h"

#include <cmath>
#include <string>

namespace {

// Apart from the blue of the segments, the red of the failing and the orange
// of the tolerance.
constexpr const char* colours[emptyingColours] = {"#7048e8", "#0c8599", "#c2255c"};

struct CanvasCorner {
    double x, y;
};

// The part of the box where `keep(x, y)`, a signed distance from a line, is
// at least 0: its corners there and the line's crossings of its sides.
template <class Keep>
std::vector<CanvasCorner> cutBox(const Box& box, Keep keep) {
    const CanvasCorner corners[] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    std::vector<CanvasCorner> kept;
    for (int k = 0; k < 4; ++k) {
        const CanvasCorner& a = corners[k];
        const CanvasCorner& b = corners[(k + 1) % 4];
        const double ka = keep(a.x, a.y), kb = keep(b.x, b.y);
        if (ka >= 0) kept.push_back(a);
        if ((ka >= 0) != (kb >= 0)) {
            const double t = ka / (ka - kb);
            kept.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return kept;
}

}  // namespace

std::string emptyingStyle() {
    std::string style;
    for (int k = 0; k < emptyingColours; ++k) {
        const std::string n = std::to_string(k), c = colours[k];
        style += ".e" + n + "{fill:none;stroke-linecap:round;stroke:" + c + ";stroke-width:3.5;marker-end:url(#ae" + n + ")}";
        style += ".es" + n + "{fill:" + c + ";fill-opacity:.13;stroke:none}";
        style += ".el" + n + "{fill:none;stroke:" + c + ";stroke-width:1.2;stroke-dasharray:7 5}";
        style += ".et" + n + "{fill:" + c + ";font-weight:bold}";
    }
    return style;
}

std::string emptyingArrowheads() {
    std::string heads;
    for (int k = 0; k < emptyingColours; ++k) {
        heads += "<marker id=\"ae" + std::to_string(k) +
                 "\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"14\" markerHeight=\"14\" "
                 "markerUnits=\"userSpaceOnUse\" orient=\"auto\"><path d=\"M0 0L10 5L0 10z\" fill=\"" +
                 colours[k] + "\"/></marker>";
    }
    return heads;
}

void shadeAllowedSides(std::string& svg, const std::vector<std::int32_t>& named, const PointJudgement& j,
                       const ViewFrame& frame, const Box& plot) {
    for (std::size_t k = 0; k < named.size() && k < emptyingColours; ++k) {
        const std::int32_t* s = j.segment(named[k]);
        const double x1 = frame.toCanvasX(s[0]), y1 = frame.toCanvasY(s[1]);
        const double cx = frame.toCanvasX(s[2]) - x1, cy = frame.toCanvasY(s[3]) - y1;
        const double length = std::hypot(cx, cy);
        if (!(length > 0)) continue;
        // The left in the plane is (cy, -cx) on the canvas, whose y axis points down.
        const auto left = [&](double x, double y) { return ((x - x1) * cy - (y - y1) * cx) / length; };
        const std::vector<CanvasCorner> side = cutBox(plot, left);
        const std::string n = std::to_string(k);
        if (side.size() >= 3) {
            std::vector<double> coordinates;
            for (const CanvasCorner& c : side) coordinates.insert(coordinates.end(), {c.x, c.y});
            appendPath(svg, ("es" + n).c_str(), coordinates.data(), coordinates.size(), true);
        }
        // The line across the plot: the crossings of its sides.
        std::vector<double> ends;
        for (std::size_t c = 0; c < side.size() && ends.size() < 4; ++c) {
            if (std::fabs(left(side[c].x, side[c].y)) < 1e-6 * (plot.right - plot.left)) {
                ends.insert(ends.end(), {side[c].x, side[c].y});
            }
        }
        if (ends.size() == 4) appendPath(svg, ("el" + n).c_str(), ends.data(), ends.size(), false);
    }
}
