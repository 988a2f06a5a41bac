// The seam between judging and telling. The verdict routine decides the final
// result and message; a contract tells them in one judging system's words
// (console line, report file, feedback folder, exit status) and ends the
// process. Each executable's main chooses its contract before anything runs.
#pragma once

#include "task/point_judgement.h"
#include "task/segment_observer.h"

#include <cstddef>
#include <string>

struct FirstLines;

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

/// Closes the file of inf, ouf and ans, in that order, where each has one,
/// flushes and closes standard output, and exits with `status`: the last step
/// of every contract. A standard output that could not be written is named
/// on standard error, and the status kept, where the status is the verdict.
[[noreturn, gnu::cold]] void endRun(int status);
/// endRun for a contract whose standard output carries the verdict: one that
/// could not be written ends the run with `lostStatus`, `reason` on standard error.
[[noreturn, gnu::cold]] void endRun(int status, int lostStatus, const char* reason);
