#include "checker/answer_check.h"

#include "checker/segment_reading.h"
#include "checker/signed_distance.h"
#include "harness/globals.h"
#include "verdict/verdict.h"
#include "verdict/verdict_contract.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

std::int32_t m = 0;
std::int32_t* a = nullptr;

namespace {

constexpr double distanceFloor = -1e9;

}  // namespace

void checkAnswer() {
    const std::string expected = ans.readString();
    // Of the contestant's line only what the message can quote is kept: a line
    // of any length is compared as it is read.
    bool same = false;
    const std::string found = ouf.readStringAgainst(expected, quitfMessageLimit, same);
    if (!same) quitf(resultWrongAnswer, "expected %s, found %s", expected.c_str(), found.c_str());
    if (expected == "Impossible") quitf(resultOk, "%s", expected.c_str());

    const double x = ouf.readReal();
    const double y = ouf.readReal();

    m = readSegments(ans, a);

    // "nan" passes the reader, and a NaN distance never raises the maximum, so
    // such a point would otherwise be inside every region.
    if (!std::isfinite(x) || !std::isfinite(y)) quit(resultWrongAnswer, "Given point has a non-finite coordinate");

    PointJudgement judgement;
    judgement.x = x;
    judgement.y = y;
    judgement.farthest = distanceFloor;
    judgement.segmentCount = m;
    judgement.segments = a;
    // The loop is the same with and without an observer; only the one that
    // asks for it pays for the call per segment.
    auto judgeEach = [&](auto&& observe) {
        for (std::int32_t i = 0; i < m; ++i) {
            const std::int32_t* segment = a + 4 * static_cast<std::size_t>(i);
            const double v = signedDistance(x, y, segment);
            if (v > judgement.farthest) {
                judgement.farthest = v;
                judgement.farthestSegment = i;
            }
            if (v >= tolerance) ++judgement.beyondTolerance;
            observe(i, segment, v);
        }
    };
    if (SegmentObserver* observer = verdictContract->segmentObserver(x, y)) {
        judgeEach([observer](std::int32_t i, const std::int32_t* segment, double v) { observer->observe(i, segment, v); });
    } else {
        judgeEach([](std::int32_t, const std::int32_t*, double) {});
    }
    judgement.accepted = judgement.farthest < tolerance;
    verdictContract->notePoint(judgement);

    if (judgement.accepted) quit(resultOk, "");
    quit(resultWrongAnswer, "Given point is too far from nearest answer-point");
}
