#include "answer/answer_picture.h"

#include "picture/exact_region_shade.h"
#include "answer/witness.h"
#include "checker/point_judging.h"
#include "picture/segment_choice.h"
#include "picture/verdict_picture.h"
#include "verdict/result_codes.h"

#include <algorithm>
#include <cmath>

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
    // The checker's own figures for the shown point.
    PointJudgement judgement;
    judgement.segmentCount = count;
    judgement.segments = segments;
    if (point) judgement = judgePoint(point->x, point->y, segments, count, [](std::int32_t, const std::int32_t*, double) {});
    const int result = judgement.accepted ? resultOk : resultWrongAnswer;
    if (!point) return drawUnjudgedPicture(result, plainText("no segments and no point to show", 13));

    const ExactRegionShade region(segments, count);
    PictureAdditions additions;
    additions.region = &region;
    additions.title = report.valid ? "valid answer" : "invalid answer";
    return drawJudgedPicture(result, judgement, chooseSegments(judgement), additions);
}
