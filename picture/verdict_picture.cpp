#include "picture/verdict_picture.h"

#include "checker/impossible_word.h"
#include "checker/signed_distance.h"
#include "picture/inset_view.h"
#include "picture/label_placement.h"
#include "picture/overlap_lanes.h"
#include "picture/segment_marks.h"
#include "picture/svg_writing.h"
#include "picture/view_frame.h"
#include "stream/first_lines.h"
#include "verdict/result_codes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double captionSize = 13;
constexpr double titleSize = 16;
constexpr double labelSize = 13;
constexpr double captionLeft = 20;
constexpr double captionBottom = 26 + 20 * 4 + 6;  // below the fifth line's descenders
constexpr double wideCanvas = insetPanel::left + insetPanel::width + 20;
constexpr double unjudgedHeight = 80;
// Each first line may take this much of the reason's line.
constexpr double quotedWidth = 200;
constexpr std::size_t firstLineKept = 1024;
constexpr std::size_t fewLines = 200;

void openPicture(std::string& svg, double width, double height) {
    const std::string w = canvasNumber(width, 0), h = canvasNumber(height, 0);
    appendFormat(svg,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%s\" height=\"%s\" viewBox=\"0 0 %s %s\">\n",
                 w.c_str(), h.c_str(), w.c_str(), h.c_str());
    svg +=
        "<style>"
        "text{font-family:sans-serif;font-size:13px;fill:#222}"
        ".cap{font-size:16px;font-weight:bold}"
        ".lb{fill:#fff;fill-opacity:.85;stroke:none}"
        ".in,.rg{fill:#2a9d3a;fill-opacity:.28;stroke:none}"
        ".rgd{fill:none;stroke:#2a9d3a;stroke-opacity:.55;stroke-width:8;stroke-linecap:round;stroke-linejoin:round}"
        ".s,.f,.t,.ft,.o,.of,.zs,.zf{fill:none;stroke-linecap:round}"
        ".s{stroke:#3b5bdb;stroke-width:1.6;marker-end:url(#a)}"
        ".f{stroke:#e03131;stroke-width:2.4;marker-end:url(#af)}"
        ".s.w{stroke-width:3.5;marker-end:url(#aw)}"
        ".f.w{stroke-width:3.5;marker-end:url(#afw)}"
        ".t{stroke:#3b5bdb;stroke-width:4}"
        ".ft{stroke:#e03131;stroke-width:5}"
        ".o{stroke:#7d8fd6;stroke-width:1.2}"
        ".of{stroke:#e03131;stroke-width:1.2}"
        ".zs{stroke:#3b5bdb;stroke-width:1.6}"
        ".zf{stroke:#e03131;stroke-width:2.4}"
        ".zw{stroke-width:2}"
        ".tol{fill:#f59f00;fill-opacity:.55;stroke:none}"
        ".ext{stroke:#e03131;stroke-width:1;stroke-dasharray:5 4;fill:none}"
        ".dim{stroke:#000;stroke-width:1.2;fill:none}"
        ".bar{stroke:#000;stroke-width:1.5;fill:none}"
        ".panel{fill:#fff;stroke:#555;stroke-width:1}"
        ".mk{fill:none;stroke:#555;stroke-width:1.2}"
        ".lk{fill:none;stroke:#888;stroke-width:1;stroke-dasharray:3 3}"
        ".pt{stroke:#000;stroke-width:1.5}"
        ".far{stroke:#000;stroke-width:2;marker-end:url(#ap)}"
        "</style>\n<defs>";
    // Arrowheads in canvas units, not in strokes, so that each one's box is known.
    const struct {
        const char* id;
        double size;
        const char* colour;
    } heads[] = {{"a", arrowheadSize, "#3b5bdb"},
                 {"af", arrowheadSize, "#e03131"},
                 {"aw", widestArrowheadSize, "#3b5bdb"},
                 {"afw", widestArrowheadSize, "#e03131"},
                 {"ap", arrowheadSize, "#000"}};
    for (const auto& head : heads) {
        const std::string size = canvasNumber(head.size, 0);
        appendFormat(svg,
                     "<marker id=\"%s\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"%s\" "
                     "markerHeight=\"%s\" markerUnits=\"userSpaceOnUse\" orient=\"auto\">"
                     "<path d=\"M0 0L10 5L0 10z\" fill=\"%s\"/></marker>",
                     head.id, size.c_str(), size.c_str(), head.colour);
    }
    svg += "</defs>\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
}

void caption(std::string& svg, int line, const TextRun& text, bool title = false) {
    appendFormat(svg, "<text x=\"%s\" y=\"%s\"%s>", canvasNumber(captionLeft, 0).c_str(),
                 canvasNumber(26 + 20 * line, 0).c_str(), title ? " class=\"cap\"" : "");
    svg += text.markup;
    svg += "</text>\n";
}

// A drawn segment and what it looks like.
struct Drawn {
    std::int32_t index;
    bool fails, worst, outline;
};

void drawFarPoint(std::string& svg, const ViewFrame& frame, const PointJudgement& j, LabelPlacer& labels) {
    double dx = j.x - frame.worldX, dy = j.y - frame.worldY;
    const double size = std::max(std::fabs(dx), std::fabs(dy));
    if (!(size > 0)) return;
    dx /= size;
    dy = -dy / size;  // the canvas's y points down
    const double cx = (canvas::left + canvas::right) / 2, cy = (canvas::top + canvas::bottom) / 2;
    const double tx = dx != 0 ? (dx > 0 ? canvas::right - cx : canvas::left - cx) / dx : INFINITY;
    const double ty = dy != 0 ? (dy > 0 ? canvas::bottom - cy : canvas::top - cy) / dy : INFINITY;
    const double t = std::min(tx, ty);
    const double ex = cx + dx * t, ey = cy + dy * t;
    const double length = std::hypot(dx, dy);
    const double sx = ex - dx / length * 45, sy = ey - dy / length * 45;
    appendPath(svg, "far", {sx, sy, ex, ey}, false);
    labels.avoid(Box{std::min(sx, ex), std::min(sy, ey), std::max(sx, ex), std::max(sy, ey)}.grown(4));
    labels.place(svg, ex, ey,
                 plainText("point (" + pointCoordinate(j.x) + ", " + pointCoordinate(j.y) + ")", labelSize), labelSize,
                 "");
}

// What the green of the main view is.
std::string greenMeaning(const RegionShade* region, RegionKind shown) {
    if (region == nullptr) return "green: the allowed side";
    if (region->kind() == RegionKind::empty) return "the region is empty";
    if (shown == RegionKind::empty) return "the region lies outside the view";
    if (region->kind() == RegionKind::degenerate) return "green: the region, which has no area";
    return "green: the region the point must lie in";
}

// The verdict, the point and the tolerance, the figures of the judging, and
// what the view holds: five lines that fit the narrow canvas whatever the numbers.
void judgedCaption(std::string& svg, const std::string& title, const PointJudgement& j, const SegmentChoice& choice,
                   const std::string& green) {
    caption(svg, 0, plainText(title, titleSize, true), true);
    caption(svg, 1, plainText("point (" + pointCoordinate(j.x) + ", " + pointCoordinate(j.y) + "); tolerance " +
                                  compactNumber(tolerance), captionSize));
    std::string line = "largest signed distance " + compactNumber(j.farthest);
    if (j.farthestSegment >= 0) line += ", given by segment " + std::to_string(j.farthestSegment + 1);
    else line += ", the judging's starting value: no segment gave more";
    caption(svg, 2, plainText(line, captionSize));
    caption(svg, 3, plainText("the point fails " + std::to_string(j.beyondTolerance) + " of " +
                                  std::to_string(j.segmentCount) + " segments; " + green,
                              captionSize));
    line = "the view frames all " + std::to_string(j.segmentCount) + " segments; drawn: ";
    if (choice.outlineStride == 0) line += "all";
    else if (choice.outlineStride == 1) line += std::to_string(choice.chosen.size()) + " failing or nearest, the other " +
                                                std::to_string(choice.outline.size());
    else line += std::to_string(choice.chosen.size()) + " failing or nearest, " + std::to_string(choice.outline.size()) +
                 " more (1 in " + std::to_string(choice.outlineStride) + ")";
    caption(svg, 4, plainText(line, captionSize));
}

}  // namespace

std::string drawJudgedPicture(int result, const PointJudgement& j, const SegmentChoice& choice,
                              const PictureAdditions& additions) {
    const ViewFrame frame = frameFor(j, choice.bounds);
    const bool inset = needsInset(j, frame);
    const double width = inset ? wideCanvas : canvas::width;
    std::string svg;
    openPicture(svg, width, canvas::height);

    // The region goes under everything else, and the caption says what it showed.
    std::string region;
    RegionKind shown = RegionKind::empty;
    if (additions.region != nullptr) {
        shown = shadeRegion(region, *additions.region, frame.view(),
                            Box{canvas::left, canvas::top, canvas::right, canvas::bottom});
    }
    judgedCaption(svg, additions.title.empty() ? resultRow(result).pictureWord : additions.title, j, choice,
                  greenMeaning(additions.region, shown));
    svg += region;

    // The outline first, then those the point holds, then those it fails, so
    // that the failing are drawn over the others.
    std::vector<Drawn> drawn;
    for (const OutlineSegment& o : choice.outline) drawn.push_back({o.index, o.fails, false, true});
    for (bool failing : {false, true}) {
        for (const ChosenSegment& c : choice.chosen) {
            if (c.fails == failing) drawn.push_back({c.index, c.fails, c.index == j.farthestSegment, false});
        }
    }
    std::stable_partition(drawn.begin(), drawn.end(), [](const Drawn& d) { return !d.worst; });
    std::vector<CanvasSegment> onCanvasSegments;
    for (const Drawn& d : drawn) {
        const std::int32_t* s = j.segment(d.index);
        onCanvasSegments.push_back({frame.toCanvasX(s[0]), frame.toCanvasY(s[1]), frame.toCanvasX(s[2]),
                                    frame.toCanvasY(s[3])});
    }
    const std::vector<double> shifts = laneShifts(onCanvasSegments);

    LabelPlacer labels(Box{4, 4, width - 4, canvas::height - 4});
    labels.avoid(Box{0, 0, width, captionBottom});
    double worstX = 0, worstY = 0;
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        const Drawn& d = drawn[k];
        CanvasSegment c = onCanvasSegments[k];
        const double length = std::hypot(c.x2 - c.x1, c.y2 - c.y1);
        if (length >= shortestArrow) shiftInwards(c.x1, c.y1, c.x2, c.y2, shifts[k]);
        if (d.worst) {
            worstX = c.x1 / 2 + c.x2 / 2;
            worstY = c.y1 / 2 + c.y2 / 2;
        }
        // Labels keep off the lines too while there are few; among thousands
        // no spot would be clear, and the search would cost more than the rest.
        if (d.worst || drawn.size() <= fewLines) labels.avoidLine(c.x1, c.y1, c.x2, c.y2);
        if (length < shortestArrow) {
            appendPath(svg, d.fails ? "ft" : "t", {c.x1, c.y1, c.x2, c.y2}, false);
            continue;
        }
        if (additions.region == nullptr) appendInnerStrip(svg, "in", c.x1, c.y1, c.x2, c.y2, stripWidth);
        if (d.outline) {
            appendPath(svg, d.fails ? "of" : "o", {c.x1, c.y1, c.x2, c.y2}, false);
            continue;
        }
        const char* classes = d.fails ? (d.worst ? "f w" : "f") : (d.worst ? "s w" : "s");
        appendPath(svg, classes, {c.x1, c.y1, c.x2, c.y2}, false);
        labels.avoid(arrowheadBox(c.x2, c.y2, c.x2 - c.x1, c.y2 - c.y1, d.worst ? widestArrowheadSize : arrowheadSize));
    }

    if (inset) {
        labels.avoid(insetPanel::box.grown(2));
        labels.avoid(drawInset(svg, j, choice, frame, additions.region));
    }
    const double px = frame.toCanvasX(j.x), py = frame.toCanvasY(j.y);
    if (frame.pointFramed) {
        appendFormat(svg, "<circle class=\"pt\" cx=\"%s\" cy=\"%s\" r=\"5\" fill=\"%s\"/>\n", canvasNumber(px).c_str(),
                     canvasNumber(py).c_str(), result == resultOk ? "#2f9e44" : "#e03131");
        labels.avoid(Box{px - 6, py - 6, px + 6, py + 6});
    } else {
        drawFarPoint(svg, frame, j, labels);
    }
    if (j.farthestSegment >= 0) {
        labels.place(svg, worstX, worstY,
                     plainText("#" + std::to_string(j.farthestSegment + 1) + ": " + compactNumber(j.farthest), labelSize),
                     labelSize, "");
    }
    if (frame.pointFramed) labels.place(svg, px, py, plainText("point", labelSize), labelSize, "");
    svg += "</svg>\n";
    return svg;
}

std::string drawUnjudgedPicture(int result, const TextRun& reason, const std::string& title) {
    std::string svg;
    openPicture(svg, canvas::width, unjudgedHeight);
    caption(svg, 0, plainText(title.empty() ? resultRow(result).pictureWord : title, titleSize, true), true);
    caption(svg, 1, reason);
    svg += "</svg>\n";
    return svg;
}

void PictureOfJudging::noteFirstLines(const FirstLines& lines) {
    // The caption shows a few dozen characters of each; a line of hundreds of
    // MB is not copied for them.
    firstLines_ = ShownLines{lines.expected.substr(0, firstLineKept), lines.found.substr(0, firstLineKept), lines.same};
}

std::string PictureOfJudging::draw(int result, const PointJudgement* judgement, const RegionShade* region) {
    if (judgement != nullptr) {
        PictureAdditions additions;
        additions.region = region;
        return drawJudgedPicture(result, *judgement,
                                 chooser_.begun() ? chooser_.finish(*judgement) : chooseSegments(*judgement), additions);
    }
    const auto words = [](const char* text) { return plainText(text, captionSize); };
    TextRun reason;
    if (result == resultFail) reason = words("the jury's files or the call are at fault: nothing of the output was judged");
    else if (!firstLines_) reason = words("the output could not be read");
    else if (!firstLines_->same) {
        reason = words("the first lines differ: expected ") + quotedLine(firstLines_->expected, quotedWidth, captionSize) +
                 words(", found ") + quotedLine(firstLines_->found, quotedWidth, captionSize);
    } else if (firstLines_->expected == impossibleWord) {
        // Past two Impossible lines only extra output can refuse the output.
        reason = result == resultOk ? words("both first lines say Impossible: there is no point to judge")
                                    : words("the output goes on after its answer");
    } else if (result == resultWrongAnswer) reason = words("the point has a coordinate that is not finite");
    else reason = words("the point is missing or malformed");
    return drawUnjudgedPicture(result, reason);
}
