/*
 * Turns a judgement, or the reason there is none, into one self-contained SVG text. A frame fitted
 * to the judgement maps plane coordinates to the canvas, and each step appends to the same string,
 * so what is written later is painted over what came before. One label placer serves the whole
 * drawing: shapes are reported to it as places to avoid, and labels are written once the segments
 * are down, each finding a spot among what was reported so far. The class at the end keeps the
 * first lines cut short, and chooses between the full picture and one of two caption lines.
 */
#include "picture/verdict_picture.h"

#include "checker/impossible_word.h"
#include "checker/judged_distance.h"
#include "picture/emptied_sides.h"
#include "picture/inset_view.h"
#include "picture/label_placement.h"
#include "picture/overlap_lanes.h"
#include "picture/segment_marks.h"
#include "picture/svg_writing.h"
#include "picture/view_frame.h"
#include "stream/first_lines.h"
#include "verdict/number_text.h"
#include "verdict/result_codes.h"

#include <algorithm>
#include <cmath>

namespace {

// The sizes by which text is measured. The style sheet in openPicture repeats them (13px for text,
// 16px for .cap), so a change on one side only would make the measured widths differ from the
// drawn ones.
constexpr double captionSize = 13;
constexpr double titleSize = 16;
constexpr double labelSize = 13;
constexpr double cornerSize = 13;
constexpr double cornerSlide = 200;  // how far a corner's label may move along a side
constexpr double cornerStep = 10;
// Counted in characters, sign and decimal point included; a longer coordinate is written compactly
// instead.
constexpr std::size_t plainCornerLength = 12;
constexpr double captionLeft = 20;
constexpr double captionBottom = 26 + 20 * 4 + 6;  // below the fifth line's descenders
constexpr double wideCanvas = insetPanel::left + insetPanel::width + 20;
constexpr double unjudgedHeight = 80;
// Each first line may take this much of the reason's line.
constexpr double quotedWidth = 200;
constexpr std::size_t firstLineKept = 1024;
// Up to this many drawn segments, outline included, labels avoid every line; above it only the
// worst one's.
constexpr std::size_t fewLines = 200;

// Leaves the svg element open: the caller must append the closing tag after its own content. The
// white rectangle goes first so that everything else lies over it.
void openPicture(std::string& svg, double width, double height) {
    const std::string w = canvasNumber(width, 0), h = canvasNumber(height, 0);
    appendFormat(svg,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%s\" height=\"%s\" viewBox=\"0 0 %s %s\">\n",
                 w.c_str(), h.c_str(), w.c_str(), h.c_str());
    // The class names are the ones the drawing code below passes as text. An element may carry
    // two, as in "f w": the rule .f.w is more specific than .f, so the worst segment gets the
    // wider stroke and larger head.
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
        ".fa{opacity:.3}"
        ".vf{fill:none;stroke:#ced4da;stroke-width:1}"
        ".cc{fill:#666}"
        ".dp{fill:#fff;stroke:#000;stroke-width:1.5}"
        ".ld{fill:#e03131;stroke:none}";
    // Added last: at equal specificity the later CSS rule wins, so these can override the rules
    // above on an element that has classes from both.
    svg += emptyingStyle();
    svg += "</style>\n<defs>";
    // Arrowheads in canvas units, not in strokes, so that each one's box is known.
    const struct {
        // Must match a url(#...) in the style above, or the line ends without a head.
        const char* id;
        double size;
        // Repeats the stroke colour of the class that uses the head, as a marker's content
        // inherits nothing from the path it ends.
        const char* colour;
    } heads[] = {{"a", arrowheadSize, "#3b5bdb"},
                 {"af", arrowheadSize, "#e03131"},
                 {"aw", widestArrowheadSize, "#3b5bdb"},
                 {"afw", widestArrowheadSize, "#e03131"},
                 {"ap", arrowheadSize, "#000"}};
    // With refX at 10 in a box 10 wide, the head's tip, not its base, lands on the segment's end.
    for (const auto& head : heads) {
        const std::string size = canvasNumber(head.size, 0);
        appendFormat(svg,
                     "<marker id=\"%s\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"%s\" "
                     "markerHeight=\"%s\" markerUnits=\"userSpaceOnUse\" orient=\"auto\">"
                     "<path d=\"M0 0L10 5L0 10z\" fill=\"%s\"/></marker>",
                     head.id, size.c_str(), size.c_str(), head.colour);
    }
    svg += emptyingArrowheads();
    // Appended directly, since appendFormat would take each percent sign as the start of a
    // conversion.
    svg += "</defs>\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
}

// Lines count from 0, with baselines at 26, 46, 66 and so on. The run's markup goes in unescaped,
// so it must already be valid SVG text.
void caption(std::string& svg, int line, const TextRun& text, bool title = false) {
    appendFormat(svg, "<text x=\"%s\" y=\"%s\"%s>", canvasNumber(captionLeft, 0).c_str(),
                 canvasNumber(26 + 20 * line, 0).c_str(), title ? " class=\"cap\"" : "");
    svg += text.markup;
    svg += "</text>\n";
}

// A drawn segment and what it looks like; `named` is its place among the
// segments that alone leave no point, -1 for the others.
struct Drawn {
    std::int32_t index;
    // `worst` is the segment that gave the largest distance, which need not fail; `outline` asks
    // for a thin stroke without an arrowhead.
    bool fails, worst, outline;
    int named = -1;
};

// Shows a point outside the view as an arrow of 45 units that ends on the plot's edge, in the
// direction of the point from the frame's world position, with the coordinates beside its tip.
void drawFarPoint(std::string& svg, const ViewFrame& frame, const PointJudgement& j, LabelPlacer& labels) {
    double dx = j.x - frame.worldX, dy = j.y - frame.worldY;
    const double size = std::max(std::fabs(dx), std::fabs(dy));
    // A point at that very position has no direction, and the divisions below would give NaN.
    if (!(size > 0)) return;
    // Dividing by the larger component makes it 1 or -1, so hypot cannot overflow however far the
    // point is: (3e300, 1e300) becomes (1, -0.33).
    dx /= size;
    dy = -dy / size;  // the canvas's y points down
    const double cx = (canvas::left + canvas::right) / 2, cy = (canvas::top + canvas::bottom) / 2;
    // How many times the direction fits before it meets a vertical side, and next a horizontal
    // one. A zero component never meets its side, hence INFINITY; the smaller of the two is the
    // edge met first.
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
    // Without a region the green is the strip along each arrow, which the drawing leaves out when
    // there is a region.
    if (region == nullptr) return "green: the allowed side";
    // The region's own kind is tested before what was shown, because `shown` is empty in both
    // cases: a region with no points, and one that misses the view.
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
    // Indices count from 0 and the text from 1, so index 0 reads "segment 1". A negative index
    // means that no segment set the distance.
    if (j.farthestSegment >= 0) line += ", given by segment " + std::to_string(j.farthestSegment + 1);
    else line += ", the judging's starting value: no segment gave more";
    caption(svg, 2, plainText(line, captionSize));
    caption(svg, 3, plainText("the point fails " + std::to_string(j.beyondTolerance) + " of " +
                                  std::to_string(j.segmentCount) + " segments; " + green,
                              captionSize));
    line = "the view frames all " + std::to_string(j.segmentCount) + " segments; drawn: ";
    // Stride 0 means nothing was left over, and stride 1 that all the others are drawn too. With
    // 2000 chosen, 500 in the outline and a stride of 20 the line ends "2000 failing or nearest,
    // 500 more (1 in 20)".
    if (choice.outlineStride == 0) line += "all";
    else if (choice.outlineStride == 1) line += std::to_string(choice.chosen.size()) + " failing or nearest, the other " +
                                                std::to_string(choice.outline.size());
    else line += std::to_string(choice.chosen.size()) + " failing or nearest, " + std::to_string(choice.outline.size()) +
                 " more (1 in " + std::to_string(choice.outlineStride) + ")";
    caption(svg, 4, plainText(line, captionSize));
}

// Of an empty region, a sixth line, above the plot: why it is empty.
void emptyingCaption(std::string& svg, const std::vector<std::int32_t>& emptying) {
    caption(svg, 5, plainText(segmentsNamed(emptying) + " alone leave no point: each drawn strong, its allowed side shaded",
                              captionSize));
}

// The plot's corners with their coordinates in the plane, to about a canvas
// unit: as many digits as tell the corners apart at the view's scale. Each
// stands inside its corner, where the frame puts no segment but at its
// ends, before any other label is placed.
void labelCorners(std::string& svg, const ViewFrame& frame, const Box& plot, LabelPlacer& labels) {
    const PlaneView view = frame.view();
    // The length in the plane of one canvas unit, which sets how fine a coordinate is worth
    // writing.
    const double unit = 1 / view.scale;
    // Plain where that is short ("1073754200", "933.0009660"), else compact
    // with an exponent ("1.385e+300").
    const auto coordinate = [&](double v) {
        // Zero and non-finite values have no usable logarithm, so they skip the digit count.
        if (v == 0 || !std::isfinite(v) || !(unit > 0)) return compactNumber(v);
        // The power of ten at or just below the unit, and the digits from the value's first down
        // to it. A unit of 250 gives step 2, and 1073754180 then has 9 - 2 + 1 = 8 digits.
        const double step = std::floor(std::log10(unit));
        const int digits = static_cast<int>(std::floor(std::log10(std::fabs(v))) - step) + 1;
        // A double carries 15 decimal digits faithfully, and fewer than 1 means that the value is
        // smaller than a step; both ends fall through to the compact form.
        if (digits >= 1 && digits <= 15 && std::fabs(v) < 1e15) {
            const double power = std::pow(10.0, step);
            std::string plain =
                step >= 0 ? fixedText(std::round(v / power) * power, 0) : fixedText(v, static_cast<int>(-step));
            // Compact, as every number of a picture: no zeros that end a fraction.
            if (plain.find('.') != std::string::npos) {
                // "933.00" loses its zeros, then its point, and ends as "933". The test for a
                // point keeps the zeros of a whole number such as "1200".
                plain.erase(plain.find_last_not_of('0') + 1);
                if (plain.back() == '.') plain.pop_back();
            }
            if (plain == "-0") plain = "0";
            if (plain.size() <= plainCornerLength) return plain;
        }
        // Clamped because the count may be negative for a value below the step, and 17 digits
        // already tell any two doubles apart.
        return compactNumber(v, std::max(1, std::min(17, digits)));
    };
    const Box inside = plot.grown(-3);
    for (const bool right : {false, true}) {
        for (const bool bottom : {false, true}) {
            // The text gives the plot's true corner, even when the label itself is moved along a
            // side.
            const double x = right ? plot.right : plot.left, y = bottom ? plot.bottom : plot.top;
            const TextRun text =
                plainText("(" + coordinate(view.toPlaneX(x)) + ", " + coordinate(view.toPlaneY(y)) + ")", cornerSize);
            const Box shape = textBox(text.width, cornerSize);
            const double left = right ? inside.right - (shape.right - shape.left) : inside.left;
            const double top = bottom ? inside.bottom - (shape.bottom - shape.top) : inside.top;
            // Where that spot is taken, the nearest clear one along either
            // side from the corner; none is written where all are.
            const double w = shape.right - shape.left, h = shape.bottom - shape.top;
            // Slides of 0, 10, up to 200 units towards the middle; at each one the spot along the
            // horizontal side is tried before the one along the vertical side.
            for (double slide = 0; slide <= cornerSlide; slide += cornerStep) {
                const double alongX = left + (right ? -slide : slide), alongY = top + (bottom ? -slide : slide);
                if (labels.clear(Box{alongX, top, alongX + w, top + h})) {
                    labels.placeAt(svg, alongX, top, text, cornerSize, "cc");
                    // Ends the search for this corner only; the loops go on to the next.
                    break;
                }
                if (labels.clear(Box{left, alongY, left + w, alongY + h})) {
                    labels.placeAt(svg, left, alongY, text, cornerSize, "cc");
                    break;
                }
            }
        }
    }
}

}  // namespace

// The order of the steps is the order of painting: region, shaded sides, segments, inset, deepest
// point, judged point, labels.
std::string drawJudgedPicture(int result, const PointJudgement& j, const SegmentChoice& choice,
                              const PictureAdditions& additions) {
    const ViewFrame frame = frameFor(j, choice.bounds);
    const bool inset = needsInset(j, frame);
    const double width = inset ? wideCanvas : canvas::width;
    std::string svg;
    openPicture(svg, width, canvas::height);

    // The region goes under everything else, and the caption says what it showed.
    std::string region;
    // The shading goes to a string of its own, as the caption written before it needs the kind
    // that shadeRegion returns.
    RegionKind shown = RegionKind::empty;
    if (additions.region != nullptr) {
        shown = shadeRegion(region, *additions.region, frame.view(),
                            Box{canvas::left, canvas::top, canvas::right, canvas::bottom});
    }
    const Box plot{canvas::left, canvas::top, canvas::right, canvas::bottom};
    appendFormat(svg, "<rect class=\"vf\" x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\"/>\n",
                 canvasNumber(plot.left, 0).c_str(), canvasNumber(plot.top, 0).c_str(),
                 canvasNumber(plot.right - plot.left, 0).c_str(), canvasNumber(plot.bottom - plot.top, 0).c_str());
    judgedCaption(svg, additions.title.empty() ? resultRow(result).pictureWord : additions.title, j, choice,
                  greenMeaning(additions.region, shown));
    svg += region;
    if (!additions.emptying.empty()) emptyingCaption(svg, additions.emptying);
    shadeAllowedSides(svg, additions.emptying, j, frame, plot);

    // The outline first, then those the point holds, then those it fails, so
    // that the failing are drawn over the others.
    std::vector<Drawn> drawn;
    for (const OutlineSegment& o : choice.outline) drawn.push_back({o.index, o.fails, false, true});
    for (bool failing : {false, true}) {
        for (const ChosenSegment& c : choice.chosen) {
            // One kind per pass, each keeping the order of the choice.
            if (c.fails == failing) drawn.push_back({c.index, c.fails, c.index == j.farthestSegment, false});
        }
    }
    // The named segments are drawn whatever the choice, over the others.
    for (std::size_t k = 0; k < additions.emptying.size() && k < emptyingColours; ++k) {
        const std::int32_t index = additions.emptying[k];
        auto found = std::find_if(drawn.begin(), drawn.end(), [&](const Drawn& d) { return d.index == index; });
        // The choice may have left a named segment out, so its distance is worked out here in
        // order to know whether it fails.
        if (found == drawn.end()) {
            const double distance = judgedDistance(j.x, j.y, distanceBand(j.x, j.y), j.segment(index));
            drawn.push_back({index, beyondTolerance(distance), index == j.farthestSegment, false});
            // The push may have moved the vector's storage, so the earlier iterator can no longer
            // be used.
            found = drawn.end() - 1;
        }
        // A segment taken from the outline gets a full arrow once it is named.
        found->outline = false;
        found->named = static_cast<int>(k);
    }
    // Two stable splits, in this order, leave the plain segments first, then the named, and the
    // worst on top of all. Swapped, a named segment could cover the worst. Held A, worst B, named
    // C becomes A, C, B.
    std::stable_partition(drawn.begin(), drawn.end(), [](const Drawn& d) { return d.named < 0; });
    std::stable_partition(drawn.begin(), drawn.end(), [](const Drawn& d) { return !d.worst; });
    // Runs parallel to `drawn`, as do the shifts: place k means the same segment in all three, so
    // `drawn` must not be reordered from here on.
    std::vector<CanvasSegment> onCanvasSegments;
    for (const Drawn& d : drawn) {
        const std::int32_t* s = j.segment(d.index);
        onCanvasSegments.push_back({frame.toCanvasX(s[0]), frame.toCanvasY(s[1]), frame.toCanvasX(s[2]),
                                    frame.toCanvasY(s[3])});
    }
    const std::vector<double> shifts = laneShifts(onCanvasSegments);

    LabelPlacer labels(Box{4, 4, width - 4, canvas::height - 4});
    labels.avoid(Box{0, 0, width, captionBottom + (additions.emptying.empty() ? 0 : 20)});
    double worstX = 0, worstY = 0;
    // Where each named segment is labelled.
    std::vector<std::pair<double, double>> namedAt(additions.emptying.size());
    const bool explained = !additions.emptying.empty();
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        const Drawn& d = drawn[k];
        // A copy, so that the shift stays local to this drawing.
        CanvasSegment c = onCanvasSegments[k];
        const double length = std::hypot(c.x2 - c.x1, c.y2 - c.y1);
        if (length >= shortestArrow) shiftInwards(c.x1, c.y1, c.x2, c.y2, shifts[k]);
        if (d.worst) {
            // Halved before adding, as the sum of two huge canvas coordinates could overflow.
            worstX = c.x1 / 2 + c.x2 / 2;
            worstY = c.y1 / 2 + c.y2 / 2;
        }
        if (d.named >= 0) namedAt[static_cast<std::size_t>(d.named)] = {c.x1 / 2 + c.x2 / 2, c.y1 / 2 + c.y2 / 2};
        // Labels keep off the lines too while there are few; among thousands
        // no spot would be clear, and the search would cost more than the rest.
        if (d.worst || drawn.size() <= fewLines) labels.avoidLine(c.x1, c.y1, c.x2, c.y2);
        const std::string named = d.named >= 0 ? "e" + std::to_string(d.named) : "";
        // Of an empty region, the segments that are not named are faint.
        const char* faint = explained && d.named < 0 ? " fa" : "";
        // Too short for a head to show its direction. Even a length of 0 stays visible, since the
        // round line caps make a dot of it.
        if (length < shortestArrow) {
            appendPath(svg, (named.empty() ? std::string(d.fails ? "ft" : "t") + faint : "t " + named).c_str(),
                       {c.x1, c.y1, c.x2, c.y2}, false);
            continue;
        }
        // Before the stroke, so that the arrow lies over its strip.
        if (additions.region == nullptr) appendInnerStrip(svg, "in", c.x1, c.y1, c.x2, c.y2, stripWidth);
        if (d.outline) {
            appendPath(svg, (std::string(d.fails ? "of" : "o") + faint).c_str(), {c.x1, c.y1, c.x2, c.y2}, false);
            continue;
        }
        const char* classes = d.fails ? (d.worst ? "f w" : "f") : (d.worst ? "s w" : "s");
        // A name replaces the usual classes altogether: the segment is drawn as "e0", not in the
        // colours for failing or holding.
        appendPath(svg, (named.empty() ? std::string(classes) + faint : named).c_str(), {c.x1, c.y1, c.x2, c.y2}, false);
        const bool wide = d.worst || !named.empty();
        // The box must take the same head size as the marker, or a label could touch the head.
        labels.avoid(arrowheadBox(c.x2, c.y2, c.x2 - c.x1, c.y2 - c.y1, wide ? widestArrowheadSize : arrowheadSize));
    }

    // After the segments, so the inset lies over them; labels keep off both its panel and the box
    // that drawInset returns.
    if (inset) {
        labels.avoid(insetPanel::box.grown(2));
        labels.avoid(drawInset(svg, j, choice, frame, additions.region));
    }
    const double px = frame.toCanvasX(j.x), py = frame.toCanvasY(j.y);
    // The deepest point, where it is not the judged point: a diamond.
    const bool deepestJudged = additions.deepest && additions.deepest->x == j.x && additions.deepest->y == j.y;
    // The 0 stands in when there is no deepest point, and is then never drawn.
    const double deepX = additions.deepest ? frame.toCanvasX(additions.deepest->x) : 0;
    const double deepY = additions.deepest ? frame.toCanvasY(additions.deepest->y) : 0;
    const bool deepestShown = additions.deepest && !deepestJudged && plot.holds(Box{deepX, deepY, deepX, deepY});
    if (deepestShown) {
        appendPath(svg, "dp", {deepX, deepY - 7, deepX + 7, deepY, deepX, deepY + 7, deepX - 7, deepY}, true);
        // 7 units to a tip and half the 1.5 stroke, rounded up to 8; the point's circle below gets
        // 6 for its radius of 5 in the same way.
        labels.avoid(Box{deepX - 8, deepY - 8, deepX + 8, deepY + 8});
    }
    if (frame.pointFramed) {
        appendFormat(svg, "<circle class=\"pt\" cx=\"%s\" cy=\"%s\" r=\"5\" fill=\"%s\"/>\n", canvasNumber(px).c_str(),
                     canvasNumber(py).c_str(), result == resultOk ? "#2f9e44" : "#e03131");
        labels.avoid(Box{px - 6, py - 6, px + 6, py + 6});
    } else {
        drawFarPoint(svg, frame, j, labels);
    }
    // Comes after the shapes have been reported, as a corner's label looks for a clear spot among
    // them.
    labelCorners(svg, frame, plot, labels);
    if (j.farthestSegment >= 0) {
        labels.place(svg, worstX, worstY,
                     plainText("#" + std::to_string(j.farthestSegment + 1) + ": " + compactNumber(j.farthest), labelSize),
                     labelSize, "");
    }
    for (std::size_t k = 0; k < namedAt.size() && k < emptyingColours; ++k) {
        // The worst already has a label at this place, with its distance, so a second would repeat
        // its number.
        if (additions.emptying[k] == j.farthestSegment) continue;
        labels.place(svg, namedAt[k].first, namedAt[k].second,
                     plainText("#" + std::to_string(additions.emptying[k] + 1), labelSize, true), labelSize,
                     ("et" + std::to_string(k)).c_str());
    }
    // A point outside the view was labelled by drawFarPoint.
    if (frame.pointFramed) {
        labels.place(svg, px, py, plainText(deepestJudged ? "deepest point" : "point", labelSize), labelSize, "");
    }
    if (deepestShown) labels.place(svg, deepX, deepY, plainText("deepest point", labelSize), labelSize, "");
    svg += "</svg>\n";
    return svg;
}

// The height of 80 holds just two caption lines, with baselines at 26 and 46.
std::string drawUnjudgedPicture(int result, const TextRun& reason, const std::string& title) {
    std::string svg;
    openPicture(svg, canvas::width, unjudgedHeight);
    caption(svg, 0, plainText(title.empty() ? resultRow(result).pictureWord : title, titleSize, true), true);
    caption(svg, 1, reason);
    svg += "</svg>\n";
    return svg;
}

// `same` is carried over, not worked out from the cut texts: two lines that differ only after 1024
// characters would look equal there.
void PictureOfJudging::noteFirstLines(const FirstLines& lines) {
    // The caption shows a few dozen characters of each; a line of hundreds of
    // MB is not copied for them.
    firstLines_ = ShownLines{lines.expected.substr(0, firstLineKept), lines.found.substr(0, firstLineKept), lines.same};
}

// A null judgement means that no point was judged, and a reason takes the place of the plot.
// Otherwise a chooser that followed the judging only has to finish; if it was never begun, the
// segments are gone over again here.
std::string PictureOfJudging::draw(int result, const PointJudgement* judgement, const PictureAdditions& additions) {
    if (judgement != nullptr) {
        return drawJudgedPicture(result, *judgement,
                                 chooser_.begun() ? chooser_.finish(*judgement) : chooseSegments(*judgement), additions);
    }
    const auto words = [](const char* text) { return plainText(text, captionSize); };
    TextRun reason;
    // The order matters: a fault on the jury's side comes before anything about the output, and
    // the first lines are read only once they are known to be there. The result code tells apart
    // the cases that remain.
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
