#include "answer/answer_picture.h"

#include "answer/region.h"
#include "answer/witness.h"
#include "checker/signed_distance.h"
#include "picture/segment_choice.h"
#include "picture/verdict_picture.h"
#include "picture/view_frame.h"
#include "verdict/result_codes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The region goes right over the white ground, so that everything the
// verdict's picture draws stays on top of it.
constexpr char groundEnd[] = "fill=\"#fff\"/>\n";
constexpr char verdictCaption[] = "<text x=\"20\" y=\"26\" class=\"cap\">";

// The view in the plane, from the frame the verdict's picture uses.
struct View {
    double minX, minY, maxX, maxY;
};

View viewOf(const ViewFrame& frame) {
    const double cx = (canvas::left + canvas::right) / 2, cy = (canvas::top + canvas::bottom) / 2;
    return {frame.worldX + (canvas::left - cx) / frame.scale, frame.worldY - (canvas::bottom - cy) / frame.scale,
            frame.worldX + (canvas::right - cx) / frame.scale, frame.worldY - (canvas::top - cy) / frame.scale};
}

std::string regionPath(const ClippedRegion& region, const ViewFrame& frame) {
    if (region.polygon.empty()) return "";
    std::string d;
    char text[96];
    for (std::size_t i = 0; i < region.polygon.size(); ++i) {
        const double x = std::max(-1e6, std::min(1e6, frame.toCanvasX(region.polygon[i].x)));
        const double y = std::max(-1e6, std::min(1e6, frame.toCanvasY(region.polygon[i].y)));
        std::snprintf(text, sizeof text, "%s%.2f %.2f", i == 0 ? "M" : "L", x, y);
        d += text;
    }
    // A region without area is drawn as its line, or as a dot.
    const bool area = region.kind == RegionKind::area;
    return "<path d=\"" + d + (area ? "z\" fill=\"#f59f00\" fill-opacity=\".35\" stroke=\"#f59f00\"/>\n"
                                    : "z\" fill=\"none\" stroke=\"#f59f00\" stroke-width=\"5\" "
                                      "stroke-linecap=\"round\"/>\n");
}

std::string captionOf(const AnswerReport& report) {
    std::string text = report.valid ? "valid answer" : "invalid answer";
    if (report.region) {
        text += *report.region == RegionKind::empty ? "; the region is empty"
                : *report.region == RegionKind::area ? "; orange: the region"
                                                     : "; orange: the region, without area";
    }
    return text;
}

}  // namespace

std::string drawAnswerPicture(const AnswerReport& report, const std::int32_t* segments, std::int32_t count,
                              std::optional<PlanePoint> point) {
    // Without a point of its own, the picture looks at the middle of the segments.
    if (!point && count > 0) {
        double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (std::int32_t i = 0; i < 2 * count; ++i) {
            minX = std::min(minX, static_cast<double>(segments[2 * i]));
            maxX = std::max(maxX, static_cast<double>(segments[2 * i]));
            minY = std::min(minY, static_cast<double>(segments[2 * i + 1]));
            maxY = std::max(maxY, static_cast<double>(segments[2 * i + 1]));
        }
        point = PlanePoint{minX / 2 + maxX / 2, minY / 2 + maxY / 2};
    }
    PointJudgement judgement;
    judgement.segmentCount = count;
    judgement.segments = segments;
    judgement.farthest = -1e9;
    if (point) {
        judgement.x = point->x;
        judgement.y = point->y;
        for (std::int32_t i = 0; i < count; ++i) {
            // The checker's own figures for the shown point.
            const double v = farthestDistance(point->x, point->y, judgement.segment(i), 1);
            if (v > judgement.farthest) {
                judgement.farthest = v;
                judgement.farthestSegment = i;
            }
            if (v >= tolerance) ++judgement.beyondTolerance;
        }
        judgement.accepted = judgement.farthest < tolerance;
    }
    const int result = judgement.accepted ? resultOk : resultWrongAnswer;
    if (!point) return drawUnjudgedPicture(result, plainText("no segments and no point to show", 13));

    const SegmentChoice choice = chooseSegments(judgement);
    const ViewFrame frame = frameFor(judgement, choice.bounds);
    std::string svg = drawJudgedPicture(result, judgement, choice);
    const View view = viewOf(frame);
    const ClippedRegion region = regionPolygon(segments, count, view.minX, view.minY, view.maxX, view.maxY);
    const std::size_t ground = svg.find(groundEnd);
    if (ground != std::string::npos) svg.insert(ground + sizeof groundEnd - 1, regionPath(region, frame));
    const std::size_t caption = svg.find(verdictCaption);
    if (caption != std::string::npos) {
        const std::size_t start = caption + sizeof verdictCaption - 1;
        svg.replace(start, svg.find("</text>", start) - start, captionOf(report));
    }
    return svg;
}
