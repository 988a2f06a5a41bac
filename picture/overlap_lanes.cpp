/*
 * Gives each segment a rounded angle and a rounded offset from the origin, sorts by these so that
 * segments on nearly the same line become neighbours, and then packs each such group into lanes,
 * separately for the two directions. The result has one shift for each input segment, in input
 * order.
 */
#include "picture/overlap_lanes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double laneWidth = 10;  // a strip and a gap
constexpr double angleStep = 0.005;  // radians: lines closer than this look one
constexpr double offsetStep = 1.5;   // canvas units

struct OnLine {
    std::int64_t angleKey, offsetKey;
    double from, to;  // along the line's direction
    bool forward;     // along the line's direction, or against it
    std::size_t index;
};

}  // namespace

std::vector<double> laneShifts(const std::vector<CanvasSegment>& segments) {
    std::vector<OnLine> lines;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const CanvasSegment& s = segments[i];
        double ux = s.x2 - s.x1, uy = s.y2 - s.y1;
        const double length = std::hypot(ux, uy);
        // No direction, so no line to share: its shift stays 0.
        if (!(length > 0)) continue;
        ux /= length;
        uy /= length;
        // Both directions of one line must get the same keys, so the unit vector is turned to
        // point right, or down the canvas when vertical. Only this flag remembers which way the
        // segment ran.
        const bool forward = ux > 0 || (ux == 0 && uy > 0);
        if (!forward) {
            ux = -ux;
            uy = -uy;
        }
        const double t1 = ux * s.x1 + uy * s.y1, t2 = ux * s.x2 + uy * s.y2;
        // The offset is the line's signed distance from the origin: a horizontal line at y = 3
        // gets offset key 2.
        lines.push_back({std::llround(std::atan2(uy, ux) / angleStep), std::llround((ux * s.y1 - uy * s.x1) / offsetStep),
                         std::min(t1, t2), std::max(t1, t2), forward, i});
    }
    std::sort(lines.begin(), lines.end(), [](const OnLine& l, const OnLine& r) {
        if (l.angleKey != r.angleKey) return l.angleKey < r.angleKey;
        if (l.offsetKey != r.offsetKey) return l.offsetKey < r.offsetKey;
        // The lane filling below relies on this order of starting points.
        return l.from < r.from;
    });
    std::vector<double> shifts(segments.size(), 0);
    for (std::size_t begin = 0; begin < lines.size();) {
        std::size_t end = begin;
        while (end < lines.size() && lines[end].angleKey == lines[begin].angleKey &&
               lines[end].offsetKey == lines[begin].offsetKey) {
            ++end;
        }
        const bool bothWays = std::any_of(lines.begin() + begin, lines.begin() + end,
                                          [&](const OnLine& l) { return l.forward != lines[begin].forward; });
        // Each way fills its lanes in order along the line: a segment takes the
        // first lane whose last segment ended before it begins.
        for (bool forward : {true, false}) {
            std::vector<double> laneEnds;
            for (std::size_t k = begin; k < end; ++k) {
                if (lines[k].forward != forward) continue;
                // An overlap of up to 1 unit still shares a lane, so segments joined end to end
                // stay in line.
                std::size_t lane = 0;
                while (lane < laneEnds.size() && laneEnds[lane] > lines[k].from + 1) ++lane;
                if (lane == laneEnds.size()) laneEnds.push_back(0);
                laneEnds[lane] = lines[k].to;
                // Spans 0 to 10, 5 to 15 and 12 to 20 of one direction get shifts 0, 10 and 0.
                // With an opposite segment in the group they get 5, 15 and 5, so the first lanes
                // of the two ways lie 10 apart.
                shifts[lines[k].index] = lane * laneWidth + (bothWays ? laneWidth / 2 : 0);
            }
        }
        begin = end;
    }
    return shifts;
}
