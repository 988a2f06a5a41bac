#include "answer/answer_picture.h"

#include "checker/point_judging.h"
#include "checker/segment_box.h"
#include "picture/exact_region_shade.h"
#include "picture/segment_choice.h"
#include "picture/verdict_picture.h"
#include "verdict/result_codes.h"

std::string drawAnswerPicture(const AnswerReport& report, const std::int32_t* segments, std::int32_t count,
                              std::optional<PlanePoint> point, const Region* decided,
                              const EmptyingSegments& emptying) {
    // Without a point of its own, the picture looks at the middle of the segments.
    if (!point && count > 0) {
        const SegmentBox box = segmentBox(segments, static_cast<std::size_t>(count));
        point = PlanePoint{static_cast<double>(box.minX) / 2 + static_cast<double>(box.maxX) / 2,
                           static_cast<double>(box.minY) / 2 + static_cast<double>(box.maxY) / 2};
    }
    // The checker's own figures for the shown point.
    PointJudgement judgement;
    judgement.segmentCount = count;
    judgement.segments = segments;
    if (point) judgement = judgePoint(point->x, point->y, segments, count, [](std::int32_t, const std::int32_t*, double) {});
    const int result = judgement.accepted ? resultOk : resultWrongAnswer;
    // Titled by the validator's finding, never by the checker's verdict on the
    // shown point: a valid bare Impossible has no point to accept.
    const std::string title = report.valid ? "valid answer" : "invalid answer";
    if (!point) return drawUnjudgedPicture(result, plainText("no segments and no point to show", 13), title);

    std::optional<ExactRegionShade> region;
    if (decided != nullptr) region.emplace(*decided);
    else region.emplace(segments, count);
    PictureAdditions additions;
    additions.region = &*region;
    additions.title = title;
    additions.emptying = emptying.list();
    // Of an empty region the point shown is the program's best.
    if (emptying.count > 0) additions.deepest = point;
    return drawJudgedPicture(result, judgement, chooseSegments(judgement), additions);
}
