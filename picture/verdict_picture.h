// A picture of a verdict as one SVG file: the answer's segments as arrows in
// the plane (y axis up), each with its inner side (the left) shaded, or the
// exact region shaded under them where the caller has it, the contestant's point, the segments it fails in red, the one that gives the
// largest signed distance labelled, a zoom on the point when the fault is too
// small to see, and a caption. Of the files' text only the first lines reach
// it, escaped and cut, when they differ; every number written is finite.
#pragma once

#include "picture/picture_text.h"
#include "picture/region_shade.h"
#include "region/clipped_region.h"
#include "picture/segment_choice.h"
#include "verdict/verdict_contract.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What the picture of a judged point may show beyond the verdict's own.
struct PictureAdditions {
    /// The region the point must lie in, shaded in place of the strips along
    /// the segments; none keeps the strips.
    const RegionShade* region = nullptr;
    /// The caption's first line, in place of the verdict's word, when not empty.
    std::string title;
    /// Of a region that is empty, the segments (counted from 0, at most
    /// three) that alone leave no point: drawn strong, each with its allowed
    /// side shaded, and the others faint.
    std::vector<std::int32_t> emptying;
    /// The linear program's best point of the region, the deepest: labelled
    /// so where it is the judged point, and marked beside it otherwise.
    std::optional<PlanePoint> deepest;
};

/// The picture of a judged point. `result` is the final code, 0 to 3.
std::string drawJudgedPicture(int result, const PointJudgement& judgement, const SegmentChoice& choice,
                              const PictureAdditions& additions = {});

/// The picture of a verdict without a judged point: the verdict (or `title`,
/// when not empty) and the reason.
std::string drawUnjudgedPicture(int result, const TextRun& reason, const std::string& title = "");

/// The observer that a contract drawing pictures hands to the judging, and
/// the picture it then draws.
class PictureOfJudging {
public:
    SegmentObserver* observerFor(double x, double y) {
        chooser_.begin(x, y);
        return &chooser_;
    }
    void noteFirstLines(const FirstLines& lines);
    /// `result` is the final result, 0 to 3; `judgement` is null when no
    /// point was judged; `additions` are drawn only with a judged point.
    std::string draw(int result, const PointJudgement* judgement, const PictureAdditions& additions = {});

private:
    struct ShownLines {
        std::string expected, found;
        bool same;
    };

    SegmentChooser chooser_;
    std::optional<ShownLines> firstLines_;
};
