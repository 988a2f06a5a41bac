// A picture of a verdict as one SVG file: the answer's segments as arrows in
// the plane (y axis up), each with its inner side (the left) shaded, the
// contestant's point, the segments it fails in red, the one that gives the
// largest signed distance labelled, and a caption. Only numbers from the files
// reach it, never a line or a token, and every number written is finite.
#pragma once

#include "picture/segment_choice.h"
#include "verdict/verdict_contract.h"

#include <string>
#include <vector>

/// `judgement` is null when no point was judged: the picture is then the
/// caption alone. `result` is the final code, 0 to 3. `chosen` holds the
/// segments to draw when they were chosen as the judging went; otherwise the
/// picture chooses them itself.
std::string drawVerdictPicture(int result, const PointJudgement* judgement,
                               const std::vector<ChosenSegment>* chosen = nullptr);

/// The observer that a contract drawing pictures hands to the judging, and
/// the picture it then draws.
class PictureOfJudging {
public:
    SegmentObserver* observerFor(double x, double y) {
        chooser_.begin(x, y);
        return &chooser_;
    }
    std::string draw(int result, const PointJudgement* judgement);

private:
    SegmentChooser chooser_;
};
