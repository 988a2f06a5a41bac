#include "checker/answer_check.h"

#include "checker/byte_order_mark.h"
#include "checker/empty_answer.h"
#include "checker/impossible_word.h"
#include "checker/point_judging.h"
#include "checker/segment_reading.h"
#include "harness/globals.h"
#include "stream/first_lines.h"
#include "task/float_math.h"
#include "verdict/verdict.h"
#include "verdict/verdict_contract.h"

#include <cstdio>
#include <cstdlib>
#include <string>

static_assert(quitfMessageLimit >= sizeof byteOrderMark - 1, "the answer's kept line holds the mark's bytes");

namespace {

std::int32_t m = 0;       // segment count, as read from the answer file
std::int32_t* a = nullptr;  // 4·m coordinates, x1 y1 x2 y2 for each segment in turn

// The judging of the point without an observer. A function of its own, so that
// the compiler allocates the registers of the segments' reading and of this
// loop apart: inlined into the answer check, the reading's common path took an
// instruction more an integer (4 M on 10^6 segments).
[[gnu::noinline]] PointJudgement judgedPoint(double x, double y) {
    return judgePoint(x, y, a, m, [](std::int32_t, const std::int32_t*, double) {});
}

}  // namespace

void checkAnswer() {
    // Of either line only what a message or a figure can show is kept, so a
    // line of any length costs the judge no memory. An empty first line is
    // judged like any other, but a file with no byte at all is a jury's file
    // gone wrong, not an answer: that is known before the output is read.
    const FirstLines lines = readFirstLines(ans, ouf, quitfMessageLimit, quitfMessageLimit,
                                            [] { refuseEmptyAnswer(ans); }, VerdictContract::firstLineShown);
    // Checked once, on the three bytes already in hand: the jury's editor's
    // mark would make every correct output a wrong answer.
    if (beginsWithByteOrderMark(lines.expected)) refuseByteOrderMark(ans);
    verdictContract->noteFirstLines(lines);

    // The answer is read whole before anything of the output is judged, so a
    // fault of the jury's file is a fail whatever the contestant wrote, never
    // a wrong answer or a presentation error in its place.
    const bool impossible = lines.expectedIs(impossibleWord);
    if (!impossible) m = readSegments(ans, a);

    if (!lines.same) quitf(resultWrongAnswer, "expected %s, found %s", lines.expected.c_str(), lines.found.c_str());
    if (impossible) quitf(resultOk, "%s", lines.expected.c_str());

    const double x = ouf.readReal();
    const double y = ouf.readReal();
    verdictContract->notePointRead(x, y);

    // "nan" passes the reader, and a NaN distance never raises the maximum, so
    // such a point would otherwise be inside every region.
    if (!float_math::isFinite(x) || !float_math::isFinite(y)) quit(resultWrongAnswer, "Given point has a non-finite coordinate");

    // An observer brings its own loop, the same judging that hands it what it
    // asks for; without one, the plain loop runs.
    SegmentObserver* observer = verdictContract->segmentObserver(x, y);
    const PointJudgement judgement = observer != nullptr ? observer->judge(x, y, a, m) : judgedPoint(x, y);
    verdictContract->notePoint(judgement);

    if (judgement.accepted) quit(resultOk, "");
    quit(resultWrongAnswer, "Given point is too far from nearest answer-point");
}
