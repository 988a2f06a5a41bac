/*
 * Places labels greedily: each call to place tries a fixed series of spots around an anchor,
 * scores them by how much avoided area they cover, and hands the best one to placeAt. What placeAt
 * writes becomes an obstacle too, so the order of calls matters: marks and lines have to be
 * avoided before the labels that should keep clear of them, and labels placed earlier get the
 * first choice. Nothing already written is moved later. Coordinates are canvas units with y
 * growing downwards.
 */
#include "picture/label_placement.h"

#include "picture/svg_writing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double labelPadding = 2;  // the background beyond the glyphs
constexpr double labelAscent = 0.8;  // above the baseline, in ems
constexpr double labelDescent = 0.25;
constexpr double diagonal = 0.7071067811865476;
// Right first, then round: a label reads best to the right of what it names.
constexpr std::pair<double, double> directions[] = {{1, 0},  {diagonal, -diagonal}, {diagonal, diagonal}, {0, -1},
                                                    {0, 1},  {-diagonal, -diagonal}, {-diagonal, diagonal}, {-1, 0}};

}  // namespace

// Relative to the baseline's start, so top is negative: a width of 30 at font size 10 gives {-2,
// -10, 32, 4.5}, a box of 34 by 14.5.
Box textBox(double width, double fontSize) {
    return {-labelPadding, -labelAscent * fontSize - labelPadding, width + labelPadding,
            labelDescent * fontSize + labelPadding};
}

Box arrowheadBox(double x, double y, double dx, double dy, double size) {
    const double length = std::hypot(dx, dy);
    // Without a direction there is nothing to divide by; the box shrinks to the tip. The negated
    // test catches a NaN length as well.
    if (!(length > 0)) return {x, y, x, y};
    const double ux = dx / length, uy = dy / length;
    // The base's centre lies `size` behind the tip and its corners half of `size` to either side:
    // tip (10, 0), direction (1, 0) and size 6 give corners (4, 3) and (4, -3).
    const double bx = x - ux * size, by = y - uy * size, hx = -uy * size / 2, hy = ux * size / 2;
    return {std::min({x, bx + hx, bx - hx}), std::min({y, by + hy, by - hy}), std::max({x, bx + hx, bx - hx}),
            std::max({y, by + hy, by - hy})};
}

void LabelPlacer::avoidLine(double x1, double y1, double x2, double y2) {
    const double length = std::hypot(x2 - x1, y2 - y1);
    // A stroke of 20 units takes 3 steps, so 4 boxes. Up to the cap their centres are at most 8
    // apart and the boxes 6 wide, which leaves gaps too narrow for a label to slip through.
    const int steps = static_cast<int>(std::min(std::ceil(length / 8), 1000.0));
    for (int i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0 : static_cast<double>(i) / steps;
        const double x = x1 + (x2 - x1) * t, y = y1 + (y2 - y1) * t;
        avoid(Box{x - 3, y - 3, x + 3, y + 3});
    }
}

double LabelPlacer::covered(const Box& box) const {
    double area = 0;
    for (const Box& a : avoided_) {
        if (!a.overlaps(box)) continue;
        // The extra 1 for each box touched keeps a sliver of overlap from counting as almost
        // nothing. Where avoided boxes overlap each other, the shared area counts once for each.
        area += (std::min(a.right, box.right) - std::max(a.left, box.left)) *
                (std::min(a.bottom, box.bottom) - std::max(a.top, box.top)) + 1;
    }
    return area;
}

void LabelPlacer::place(std::string& svg, double x, double y, const TextRun& text, double fontSize,
                        const char* classes) {
    const Box shape = textBox(text.width, fontSize);
    const double w = shape.right - shape.left, h = shape.bottom - shape.top;
    // The spots around the anchor, nearest first: the box's nearest side or
    // corner at that distance in one of eight directions.
    Box best{};
    double bestCovered = INFINITY;
    for (double distance : {6.0, 14.0, 26.0, 44.0, 70.0, 110.0, 170.0}) {
        for (const auto& [cx, cy] : directions) {
            // The threshold of 0.1 tells the zero components from the diagonal ones. With w 34 and
            // x 100, going right at distance 6 puts left at 106, going left puts it at 60, and
            // straight up or down centres the box on x.
            const double left = x + cx * distance - (cx < -0.1 ? w : cx > 0.1 ? 0 : w / 2);
            const double top = y + cy * distance - (cy < -0.1 ? h : cy > 0.1 ? 0 : h / 2);
            Box box{left, top, left + w, top + h};
            if (!area_.holds(box)) {
                // A box sticking out is pushed back just far enough: 10 units past the right edge
                // gives a shift of -10.
                const double shiftX = std::max(area_.left - box.left, 0.0) + std::min(area_.right - box.right, 0.0);
                const double shiftY = std::max(area_.top - box.top, 0.0) + std::min(area_.bottom - box.bottom, 0.0);
                box = {box.left + shiftX, box.top + shiftY, box.right + shiftX, box.bottom + shiftY};
                if (!area_.holds(box)) continue;  // larger than the area
            }
            const double c = covered(box);
            // Strictly less, so that a tie stays with the spot tried first.
            if (c < bestCovered) {
                best = box;
                bestCovered = c;
            }
            if (c == 0) break;
        }
        if (bestCovered == 0) break;
    }
    // No spot fitted at all, so the label starts at the area's top left corner and runs over its
    // other edges.
    if (bestCovered == INFINITY) best = {area_.left, area_.top, area_.left + w, area_.top + h};
    placeAt(svg, best.left, best.top, text, fontSize, classes);
}

void LabelPlacer::placeAt(std::string& svg, double left, double top, const TextRun& text, double fontSize,
                          const char* classes) {
    const Box shape = textBox(text.width, fontSize);
    const double w = shape.right - shape.left, h = shape.bottom - shape.top;
    const Box best{left, top, left + w, top + h};
    avoid(best);
    svg += "<rect class=\"lb\" x=\"";
    appendCoordinate(svg, best.left);
    svg += "\" y=\"";
    appendCoordinate(svg, best.top);
    svg += "\" width=\"";
    appendCoordinate(svg, w);
    svg += "\" height=\"";
    appendCoordinate(svg, h);
    svg += "\"/>\n<text x=\"";
    appendCoordinate(svg, best.left + labelPadding);
    svg += "\" y=\"";
    // Undoes the offset of textBox, since SVG places text by its baseline: top 0 at font size 10
    // gives a baseline at 10.
    appendCoordinate(svg, best.top + labelPadding + labelAscent * fontSize);
    svg += '"';
    if (*classes != '\0') {
        svg += " class=\"";
        svg += classes;
        svg += '"';
    }
    svg += '>';
    // Appended as it stands, so the markup must already be escaped.
    svg += text.markup;
    svg += "</text>\n";
}
