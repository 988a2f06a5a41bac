// What the contracts that draw a verdict share: the observer that chooses the
// segments to draw as the judging goes, the judgement once the point is
// judged, and the picture of both.
#pragma once

#include "picture/verdict_picture.h"
#include "verdict/verdict_contract.h"

#include <optional>
#include <string>

class DrawingContract : public VerdictContract {
public:
    SegmentObserver* segmentObserver(double x, double y) override { return picture_.observerFor(x, y); }
    void noteFirstLines(const FirstLines& lines) override { picture_.noteFirstLines(lines); }
    void notePoint(const PointJudgement& judgement) override { judgement_ = judgement; }

protected:
    /// The judged point, or null when no point was judged.
    const PointJudgement* judgement() const { return judgement_ ? &*judgement_ : nullptr; }
    /// The picture of the final result `result` (0 to 3) and of the judgement,
    /// with what `additions` hold (the region shaded, when one is given).
    std::string picture(int result, const PictureAdditions& additions = {}) {
        return picture_.draw(result, judgement(), additions);
    }

private:
    std::optional<PointJudgement> judgement_;
    PictureOfJudging picture_;
};
