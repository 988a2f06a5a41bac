#include "picture/verdict_picture.h"

#include "picture/segment_choice.h"
#include "picture/view_frame.h"
#include "verdict/result_codes.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <initializer_list>

namespace {

constexpr double stripWidth = 7;  // the shaded inner side, in canvas units

void append(std::string& svg, const char* format, ...) __attribute__((format(printf, 2, 3)));
void append(std::string& svg, const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (length > 0) svg.append(text, std::min(static_cast<std::size_t>(length), sizeof text - 1));
}

// A canvas coordinate, kept finite and within reach of any renderer.
double onCanvas(double value) {
    if (!std::isfinite(value)) return 0;
    return std::max(-1e6, std::min(1e6, value));
}

// Canvas coordinates with two decimals, written by hand: printf's exact
// conversion of a double is most of the cost of a picture's 16,000 numbers.
// The value is within a million, so its hundredths fit an integer.
void appendCoordinate(std::string& svg, double value) {
    long long hundredths = std::llround(onCanvas(value) * 100);
    if (hundredths < 0) {
        svg += '-';
        hundredths = -hundredths;
    }
    char digits[24];
    int at = sizeof digits;
    digits[--at] = static_cast<char>('0' + hundredths % 10);
    digits[--at] = static_cast<char>('0' + hundredths / 10 % 10);
    digits[--at] = '.';
    long long whole = hundredths / 100;
    do {
        digits[--at] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    svg.append(digits + at, sizeof digits - at);
}

// A path through the points (x, y, x, y, ...), closed when asked.
void appendPath(std::string& svg, const char* classes, std::initializer_list<double> coordinates, bool closed) {
    svg += "<path class=\"";
    svg += classes;
    svg += "\" d=\"";
    int i = 0;
    for (double c : coordinates) {
        if (i % 2 == 0) svg += i == 0 ? 'M' : 'L';
        else svg += ' ';
        appendCoordinate(svg, c);
        ++i;
    }
    svg += closed ? "z\"/>\n" : "\"/>\n";
}

// A figure of the caption: %0.10lf of a finite value, or a word.
std::string figure(double value) {
    if (!std::isfinite(value)) return "not a number";
    char text[400];
    std::snprintf(text, sizeof text, "%0.10lf", value);
    return text;
}

void openPicture(std::string& svg) {
    append(svg,
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\">\n",
           canvas::width, canvas::height, canvas::width, canvas::height);
    svg +=
        "<style>"
        "text{font-family:sans-serif;font-size:14px;fill:#222}"
        ".cap{font-size:16px;font-weight:bold}"
        ".in{fill:#2a9d3a;fill-opacity:.28;stroke:none}"
        ".s{stroke:#3b5bdb;stroke-width:1.6;fill:none;marker-end:url(#a)}"
        ".f{stroke:#e03131;stroke-width:2.4;fill:none;marker-end:url(#af)}"
        ".w{stroke-width:4}"
        ".pt{stroke:#000;stroke-width:1.5}"
        ".far{stroke:#000;stroke-width:2;marker-end:url(#ap)}"
        "</style>\n"
        "<defs>"
        "<marker id=\"a\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"7\" markerHeight=\"7\" "
        "orient=\"auto\"><path d=\"M0 0L10 5L0 10z\" fill=\"#3b5bdb\"/></marker>"
        "<marker id=\"af\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"6\" markerHeight=\"6\" "
        "orient=\"auto\"><path d=\"M0 0L10 5L0 10z\" fill=\"#e03131\"/></marker>"
        "<marker id=\"ap\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"8\" markerHeight=\"8\" "
        "orient=\"auto\"><path d=\"M0 0L10 5L0 10z\" fill=\"#000\"/></marker>"
        "</defs>\n"
        "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
}

void caption(std::string& svg, int line, const std::string& text, bool strong = false) {
    append(svg, "<text x=\"20\" y=\"%d\"%s>%s</text>\n", 28 + 22 * line, strong ? " class=\"cap\"" : "", text.c_str());
}

void drawSegment(std::string& svg, const ViewFrame& frame, const std::int32_t* s, bool fails, bool farthest) {
    const double x1 = onCanvas(frame.toCanvasX(s[0])), y1 = onCanvas(frame.toCanvasY(s[1]));
    const double x2 = onCanvas(frame.toCanvasX(s[2])), y2 = onCanvas(frame.toCanvasY(s[3]));
    // The left of the direction in the plane, (-dy, dx), is (cy, -cx) of the
    // canvas vector (cx, cy), as the canvas's y axis points down.
    const double cx = x2 - x1, cy = y2 - y1, length = std::hypot(cx, cy);
    if (length > 0) {
        const double nx = cy / length * stripWidth, ny = -cx / length * stripWidth;
        appendPath(svg, "in", {x1, y1, x2, y2, x2 + nx, y2 + ny, x1 + nx, y1 + ny}, true);
    }
    const char* classes = fails ? (farthest ? "f w" : "f") : (farthest ? "s w" : "s");
    appendPath(svg, classes, {x1, y1, x2, y2}, false);
}

// A point beyond the frame: an arrow from inside the plot to its edge, towards
// the point, labelled with the point's coordinates.
void drawFarPoint(std::string& svg, const ViewFrame& frame, double x, double y) {
    double dx = x - frame.worldX, dy = y - frame.worldY;
    const double size = std::max(std::fabs(dx), std::fabs(dy));
    dx /= size;
    dy = -dy / size;  // the canvas's y points down
    const double cx = (canvas::left + canvas::right) / 2, cy = (canvas::top + canvas::bottom) / 2;
    const double tx = dx != 0 ? (dx > 0 ? canvas::right - cx : canvas::left - cx) / dx : INFINITY;
    const double ty = dy != 0 ? (dy > 0 ? canvas::bottom - cy : canvas::top - cy) / dy : INFINITY;
    const double t = std::min(tx, ty);
    const double ex = cx + dx * t, ey = cy + dy * t;
    const double length = std::hypot(dx, dy);
    const double sx = ex - dx / length * 60, sy = ey - dy / length * 60;
    append(svg, "<path class=\"far\" d=\"M%.2f %.2fL%.2f %.2f\"/>\n", sx, sy, ex, ey);
    const double labelX = std::min(std::max(ex - 60, canvas::left), canvas::right - 180);
    const double labelY = std::min(std::max(ey + (dy > 0 ? -12 : 22), canvas::top + 14), canvas::bottom);
    append(svg, "<text x=\"%.2f\" y=\"%.2f\">point (%.6g, %.6g)</text>\n", labelX, labelY, x, y);
}

}  // namespace

std::string PictureOfJudging::draw(int result, const PointJudgement* judgement) {
    if (judgement == nullptr || !chooser_.begun()) return drawVerdictPicture(result, judgement);
    const std::vector<ChosenSegment> chosen = chooser_.finish(*judgement);
    return drawVerdictPicture(result, judgement, &chosen);
}

std::string drawVerdictPicture(int result, const PointJudgement* judgement, const std::vector<ChosenSegment>* given) {
    std::string svg;
    openPicture(svg);
    caption(svg, 0, resultRow(result).pictureWord, true);
    if (judgement == nullptr || !std::isfinite(judgement->x) || !std::isfinite(judgement->y)) {
        caption(svg, 1, "no point was judged against the segments");
        svg += "</svg>\n";
        return svg;
    }
    const PointJudgement& j = *judgement;
    const std::vector<ChosenSegment> chosen = given != nullptr ? *given : chooseSegments(j);
    const ViewFrame frame = frameFor(j, chosen);

    std::string line = "largest signed distance " + figure(j.farthest);
    if (j.farthestSegment >= 0) line += ", given by segment " + std::to_string(j.farthestSegment + 1);
    caption(svg, 1, line);
    caption(svg, 2, "the point fails " + std::to_string(j.beyondTolerance) + " of " + std::to_string(j.segmentCount) +
                        " segments; " + std::to_string(chosen.size()) + " of " + std::to_string(j.segmentCount) +
                        " segments shown; green: the allowed side");

    // Those the point fails go last, so that they are drawn over the others.
    for (bool failing : {false, true}) {
        for (const ChosenSegment& c : chosen) {
            if (c.fails != failing) continue;
            drawSegment(svg, frame, j.segment(c.index), c.fails,
                        c.index == j.farthestSegment);
        }
    }
    if (j.farthestSegment >= 0) {
        const std::int32_t* s = j.segment(j.farthestSegment);
        const double mx = onCanvas(frame.toCanvasX(s[0] / 2.0 + s[2] / 2.0));
        const double my = onCanvas(frame.toCanvasY(s[1] / 2.0 + s[3] / 2.0));
        append(svg, "<text x=\"%.2f\" y=\"%.2f\">#%d: %s</text>\n", mx + 8, my - 8, j.farthestSegment + 1,
               figure(j.farthest).c_str());
    }
    if (frame.pointFramed) {
        const double px = onCanvas(frame.toCanvasX(j.x)), py = onCanvas(frame.toCanvasY(j.y));
        append(svg, "<circle class=\"pt\" cx=\"%.2f\" cy=\"%.2f\" r=\"5\" fill=\"%s\"/>\n", px, py,
               result == resultOk ? "#2f9e44" : "#e03131");
        append(svg, "<text x=\"%.2f\" y=\"%.2f\">point</text>\n", px + 8, py + 16);
    } else {
        drawFarPoint(svg, frame, j.x, j.y);
    }
    svg += "</svg>\n";
    return svg;
}
