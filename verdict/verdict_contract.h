// The seam between judging and telling. The verdict routine decides the final
// result and message; a contract tells them in one judging system's words
// (console line, report file, feedback folder, exit status) and ends the
// process. Each executable's main chooses its contract before anything runs.
#pragma once

#include "verdict/float_math.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct FirstLines;

/// What the answer check found out about a judged point, beyond the message.
struct PointJudgement {
    double x = 0;
    double y = 0;
    double farthest = 0;                // the largest signed distance; -1e9 when no segment gives one
    std::int32_t farthestSegment = -1;  // counted from 0; -1 when no segment gives a distance
    double counted = 0;                 // the largest as the task counts it, from -1e9: never below that
    std::int64_t beyondTolerance = 0;   // segments the point lies at least the tolerance right of
    std::int32_t segmentCount = 0;
    const std::int32_t* segments = nullptr;  // x1 y1 x2 y2 for each segment, held to the end of the run
    bool accepted = false;

    /// The four coordinates of segment `i`, counted from 0.
    const std::int32_t* segment(std::int32_t i) const { return segments + 4 * static_cast<std::size_t>(i); }
};

/// A box of the plane, such as the one of an answer's segments.
struct PlaneBox {
    double minX = float_math::infinity, minY = float_math::infinity, maxX = -float_math::infinity,
           maxY = -float_math::infinity;
    bool empty() const { return minX > maxX; }
    void add(double x, double y) {
        minX = float_math::smaller(minX, x);
        maxX = float_math::larger(maxX, x);
        minY = float_math::smaller(minY, y);
        maxY = float_math::larger(maxY, y);
    }
};

/// Sees the segments as the judging computes their signed distances, for a
/// contract that draws more from the judging than its figures. So that the
/// common segment costs no call, the judging hands a segment on only when its
/// distance passes the observer's two bounds, and takes the box of all of
/// them in the same pass.
class SegmentObserver {
public:
    virtual ~SegmentObserver() = default;
    /// A segment the point fails is handed on when its distance is above this.
    double failingAbove = -float_math::infinity;
    /// Any other, when its distance is not below this; a segment of no length
    /// (a NaN distance) always is. A bound the observer can test more finely
    /// itself: one comparison in the judging loop, with no product.
    double nearestFrom = -float_math::infinity;
    virtual void observe(std::int32_t index, const std::int32_t* segment, double distance) = 0;
    /// The box of every segment judged, once all of them are.
    virtual void noteBox(const PlaneBox& box) = 0;
};

class VerdictContract {
public:
    /// How many bytes of each first line a line of where they differ shows.
    static constexpr std::size_t firstLineShown = 40;

    virtual ~VerdictContract() = default;
    /// Asked once, before the segments are judged against the point (x, y):
    /// an observer to hand each segment to, or none.
    virtual SegmentObserver* segmentObserver(double x, double y) {
        (void)x;
        (void)y;
        return nullptr;
    }
    /// The first lines have been read: each as far as a message would quote
    /// it, and the bytes around their first difference.
    virtual void noteFirstLines(const FirstLines& lines) { (void)lines; }
    /// Both coordinates of the output's point have been read, finite or not;
    /// called once, before anything is judged of them.
    virtual void notePointRead(double x, double y) {
        (void)x;
        (void)y;
    }
    /// The point has been judged against every segment; called once, before
    /// the verdict, and only on that path.
    virtual void notePoint(const PointJudgement& judgement) = 0;
    /// Tells the final verdict and ends the process. `result` is 0 to 3.
    [[noreturn]] virtual void tell(int result, const std::string& message) = 0;
};

/// The contract of the running executable, picked by its main before anything else runs.
extern VerdictContract* verdictContract;

/// Closes the file of inf, ouf and ans, in that order, where each has one, and
/// exits with `status`: the last step of every contract.
[[noreturn, gnu::cold]] void endRun(int status);
