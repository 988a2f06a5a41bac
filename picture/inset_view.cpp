#include "picture/inset_view.h"

#include "picture/picture_text.h"
#include "picture/segment_marks.h"
#include "picture/svg_writing.h"
#include "checker/judged_distance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr double insetBelow = 4;        // canvas units of the main view
constexpr double distanceShare = 0.35;  // of the inset's width, taken by the distance shown
constexpr double thinnestBand = 6;      // the tolerance band is drawn at least this wide
constexpr double insetLabelSize = 13;
// Failing lines labelled at most, the worst first; the rest are counted.
constexpr std::size_t labelledLines = 10;

// Cuts the canvas segment to the box; false when nothing of it is inside.
bool clipTo(const Box& box, double& x1, double& y1, double& x2, double& y2) {
    double from = 0, to = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1 - box.left, box.right - x1, y1 - box.top, box.bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) from = std::max(from, t);
        else to = std::min(to, t);
    }
    if (from > to) return false;
    const double ax = x1 + from * dx, ay = y1 + from * dy;
    x2 = x1 + to * dx;
    y2 = y1 + to * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

// A length of 1, 2 or 5 times a power of ten that takes at most `most` units.
double roundLength(double most) {
    const double power = std::pow(10.0, std::floor(std::log10(most)));
    for (double m : {5.0, 2.0}) {
        if (m * power <= most) return m * power;
    }
    return power;
}

}  // namespace

bool needsInset(const PointJudgement& judgement, const ViewFrame& frame) {
    return frame.pointFramed && judgement.farthestSegment >= 0 && std::isfinite(judgement.farthest) &&
           std::fabs(judgement.farthest) * frame.scale < insetBelow;
}

Box drawInset(std::string& svg, const PointJudgement& j, const SegmentChoice& choice, const ViewFrame& frame,
              const RegionShade* region) {
    const std::int32_t* worst = j.segment(j.farthestSegment);
    const double dx = static_cast<double>(worst[2]) - worst[0], dy = static_cast<double>(worst[3]) - worst[1];
    const double length = std::hypot(dx, dy);
    const double ux = dx / length, uy = dy / length;  // along the segment; (uy, -ux) points right
    const double d = j.farthest;
    const double footX = j.x - d * uy, footY = j.y + d * ux;
    const double shown = std::max(std::fabs(d), tolerance);
    // The plane as the inset shows it, centred between the point and its foot on the line.
    const PlaneView zoom{insetPanel::left + insetPanel::width / 2, insetPanel::top + insetPanel::height / 2,
                         j.x / 2 + footX / 2, j.y / 2 + footY / 2, distanceShare * insetPanel::width / shown};
    const Box panel = insetPanel::box;
    const Box reach = panel.grown(20);

    // The mark in the main view, and the lead from it to the inset.
    const double markX = frame.toCanvasX(j.x), markY = frame.toCanvasY(j.y);
    const Box mark{markX - 9, markY - 9, markX + 9, markY + 9};
    appendPath(svg, "mk", {mark.left, mark.top, mark.right, mark.top, mark.right, mark.bottom, mark.left, mark.bottom},
               true);
    appendPath(svg, "lk", {mark.right, mark.top, panel.left, panel.top}, false);

    const std::string place = "x=\"" + canvasNumber(panel.left) + "\" y=\"" + canvasNumber(panel.top) + "\" width=\"" +
                              canvasNumber(insetPanel::width) + "\" height=\"" + canvasNumber(insetPanel::height) + "\"";
    appendFormat(svg,
                 "<rect class=\"panel\" %s/>\n"
                 "<clipPath id=\"inset\"><rect %s/></clipPath>\n"
                 "<g clip-path=\"url(#inset)\">\n",
                 place.c_str(), place.c_str());
    if (region != nullptr) {
        shadeRegion(svg, *region, zoom, reach);
    }
    // The nearby segments; the one giving the largest distance comes last, over them.
    const auto drawNear = [&](std::int32_t index, const char* line) {
        const std::int32_t* s = j.segment(index);
        double x1 = zoom.toCanvasX(s[0]), y1 = zoom.toCanvasY(s[1]);
        double x2 = zoom.toCanvasX(s[2]), y2 = zoom.toCanvasY(s[3]);
        if (!clipTo(reach, x1, y1, x2, y2)) return;
        if (region == nullptr) appendInnerStrip(svg, "in", x1, y1, x2, y2, stripWidth);
        appendPath(svg, line, {x1, y1, x2, y2}, false);
    };
    for (const ChosenSegment& c : choice.chosen) {
        if (c.index != j.farthestSegment) drawNear(c.index, c.fails ? "zf" : "zs");
    }
    for (const OutlineSegment& o : choice.outline) drawNear(o.index, o.fails ? "zf" : "zs");

    // The worst segment's line across the inset, the band of the tolerance on
    // its right, and the segment itself.
    const double across = (insetPanel::width + insetPanel::height) / zoom.scale;
    // The line of a segment across the inset, from the foot of the point on it.
    const auto lineAcross = [&](double lineUx, double lineUy, double atX, double atY, bool band) {
        double lx1 = zoom.toCanvasX(atX - lineUx * across), ly1 = zoom.toCanvasY(atY - lineUy * across);
        double lx2 = zoom.toCanvasX(atX + lineUx * across), ly2 = zoom.toCanvasY(atY + lineUy * across);
        if (!clipTo(reach, lx1, ly1, lx2, ly2)) return;
        if (band) appendInnerStrip(svg, "tol", lx2, ly2, lx1, ly1, std::max(tolerance * zoom.scale, thinnestBand));
        appendPath(svg, "ext", {lx1, ly1, lx2, ly2}, false);
    };
    lineAcross(ux, uy, footX, footY, true);
    // Every failing line passes nearer the point than the worst, and so
    // crosses the inset: the first few after the worst, each from its foot.
    struct Foot {
        std::int32_t index;
        double x, y;    // the foot of the point on the line
        double ux, uy;  // along the line
    };
    std::vector<Foot> feet;
    for (const ChosenSegment& c : choice.chosen) {
        if (!c.fails || c.index == j.farthestSegment || feet.size() + 1 >= labelledLines) continue;
        const std::int32_t* s = j.segment(c.index);
        const double sx = static_cast<double>(s[2]) - s[0], sy = static_cast<double>(s[3]) - s[1];
        const double sl = std::hypot(sx, sy);
        if (!(sl > 0)) continue;
        const Foot foot{c.index, j.x - c.distance * sy / sl, j.y + c.distance * sx / sl, sx / sl, sy / sl};
        lineAcross(sx / sl, sy / sl, foot.x, foot.y, false);
        feet.push_back(foot);
    }
    drawNear(j.farthestSegment, beyondTolerance(d) ? "zf zw" : "zs zw");
    svg += "</g>\n";

    const double px = zoom.toCanvasX(j.x), py = zoom.toCanvasY(j.y);
    const double fx = zoom.toCanvasX(footX), fy = zoom.toCanvasY(footY);
    LabelPlacer labels(panel.grown(-4));
    if (std::fabs(d) * zoom.scale >= 1) {
        appendPath(svg, "dim", {px, py, fx, fy}, false);
        labels.avoid(Box{std::min(px, fx), std::min(py, fy), std::max(px, fx), std::max(py, fy)}.grown(2));
    }
    appendFormat(svg, "<circle class=\"pt\" cx=\"%s\" cy=\"%s\" r=\"4\" fill=\"%s\"/>\n", canvasNumber(px).c_str(),
                 canvasNumber(py).c_str(), j.accepted ? "#2f9e44" : "#e03131");
    labels.avoid(Box{px - 5, py - 5, px + 5, py + 5});

    const double zoomFactor = compactNumberValue(compactNumber(zoom.scale / frame.scale, 3));
    const TextRun title = plainText("zoomed " + compactNumber(zoomFactor) + " times on the point", insetLabelSize);
    labels.place(svg, panel.left + 4, panel.top + 4, title, insetLabelSize, "");

    const double bar = roundLength(0.3 * insetPanel::width / zoom.scale), barLength = bar * zoom.scale;
    const double barX = panel.left + 12, barY = panel.bottom - 12;
    appendPath(svg, "bar", {barX, barY - 4, barX, barY, barX + barLength, barY, barX + barLength, barY - 4}, false);
    labels.avoid(Box{barX - 2, barY - 6, barX + barLength + 2, barY + 2});
    labels.place(svg, barX, barY - 8, plainText(compactNumber(bar), insetLabelSize), insetLabelSize, "");

    const std::string side = d > 0 ? " right of the line" : d < 0 ? " left of the line" : " on the line";
    const std::string distance = d == 0 ? "on the line" : compactNumber(std::fabs(d)) + side;
    labels.place(svg, px / 2 + fx / 2, py / 2 + fy / 2, plainText(distance, insetLabelSize), insetLabelSize, "");
    labels.place(svg, fx, fy, plainText("line of #" + std::to_string(j.farthestSegment + 1), insetLabelSize), insetLabelSize,
                 "");
    // The fixed labels first: the lines' labels keep clear of them.
    const std::string band = "orange: the tolerance, " + compactNumber(tolerance) +
                             (tolerance * zoom.scale >= thinnestBand ? "" : ", widened");
    const TextRun bandText = plainText(band, insetLabelSize);
    const Box bandBox = textBox(bandText.width, insetLabelSize);
    // Above the scale bar's label.
    labels.placeAt(svg, panel.right - 4 - (bandBox.right - bandBox.left),
                   panel.bottom - 14 - 3 * (bandBox.bottom - bandBox.top), bandText, insetLabelSize, "");
    // The labelled lines are the worst of the failing: the rest are counted.
    const std::int64_t labelled = static_cast<std::int64_t>(feet.size()) + (beyondTolerance(d) ? 1 : 0);
    if (j.beyondTolerance > labelled) {
        const std::int64_t more = j.beyondTolerance - labelled;
        labels.place(svg, panel.left + 4, panel.top + 24,
                     plainText("and " + std::to_string(more) + " more failing line" + (more == 1 ? "" : "s"),
                               insetLabelSize),
                     insetLabelSize, "");
    }
    // Nearly parallel lines pass a few units apart: each label stands at a
    // dot on its line, the dots spread evenly over the inset along the
    // lines, clear of the labels at its top and bottom.
    const Box dots{panel.left + 16, panel.top + 48, panel.right - 16, panel.bottom - 72};
    std::vector<Foot> dotted;  // the dots' places
    for (std::size_t k = 0; k < feet.size(); ++k) {
        const Foot& foot = feet[k];
        const double share = (static_cast<double>(k) + 0.5) / static_cast<double>(feet.size());
        const double cx = zoom.toCanvasX(foot.x), cy = zoom.toCanvasY(foot.y);
        const double dx = foot.ux, dy = -foot.uy;  // along the line on the canvas
        // The line's point at that share of the box, across the way it runs.
        double ax, ay;
        if (std::fabs(dy) >= std::fabs(dx)) {
            ay = dots.top + share * (dots.bottom - dots.top);
            ax = cx + (ay - cy) * dx / dy;
        } else {
            ax = dots.left + share * (dots.right - dots.left);
            ay = cy + (ax - cx) * dy / dx;
        }
        if (!dots.holds(Box{ax, ay, ax, ay})) continue;
        appendFormat(svg, "<circle class=\"ld\" cx=\"%s\" cy=\"%s\" r=\"2.5\"/>\n", canvasNumber(ax).c_str(),
                     canvasNumber(ay).c_str());
        labels.avoid(Box{ax - 3, ay - 3, ax + 3, ay + 3});
        dotted.push_back({foot.index, ax, ay, 0, 0});
    }
    // Every dot first, so that no label hides another's.
    for (const Foot& dot : dotted) {
        labels.place(svg, dot.x, dot.y, plainText("#" + std::to_string(dot.index + 1), insetLabelSize), insetLabelSize, "");
    }
    return mark;
}
