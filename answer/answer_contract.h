// The answer validator's contract: the report on standard output and an exit
// status for valid, invalid, or a bad call (the reason then on standard error
// alone). A reader's refusal on the answer makes the answer invalid with the
// reader's message; on a file of segments named beside it, or a read error,
// the call is at fault. When asked, it also writes the output the checker
// accepts and a picture of the region.
#pragma once

#include "answer/answer_reading.h"
#include "answer/answer_report.h"
#include "answer/placed_reading.h"
#include "region/emptying_segments.h"
#include "verdict/verdict_contract.h"

#include <cstdint>
#include <optional>
#include <string>

struct AnswerExits {
    int valid;
    int invalid;
    int badCall;
};

/// How the judging of one answer of a list ends, in place of the process:
/// its line is printed, and the list goes on.
struct AnswerEnded {
    int status;  // of the answer alone, as a run of it alone would exit
};

class AnswerContract : public VerdictContract {
public:
    explicit AnswerContract(AnswerExits exits) : exits_(exits) {}

    AnswerReport report;
    /// Which file the readers are reading: a refusal on the answer is the
    /// answer's fault, on the segments' file the call's.
    bool readingSegmentsFile = false;
    std::string outputPath;   // empty: no output file
    std::string picturePath;  // empty: no picture
    FirstLine firstLine;
    /// Where the first line starts in the answer file, for an output that
    /// copies a line longer than is kept; -1 when the file cannot seek.
    long firstLineAt = -1;
    const std::int32_t* segments = nullptr;
    std::int32_t segmentCount = 0;
    /// The point a picture shows: the witness, or a near miss.
    std::optional<PlanePoint> shownPoint;
    /// The segments' region while it is held, for the picture to shade.
    const Region* region = nullptr;
    /// The reading of segments under way, which places a refusal.
    const PlacedReading* placing = nullptr;
    /// The answer's path while it is judged as one of a list: its line is
    /// printed in place of the report, and its end throws AnswerEnded.
    std::optional<std::string> listedPath;

    /// Forgets the answer judged before, to judge the one at `path` of a list.
    void startListed(const std::string& path);
    const AnswerExits& exits() const { return exits_; }
    /// Of an empty region, the few segments that alone leave no point.
    EmptyingSegments emptying;

    void notePoint(const PointJudgement&) override {}
    [[noreturn]] void tell(int result, const std::string& message) override;

    [[noreturn]] void invalid(const std::string& reason);
    /// Writes what was asked for, prints the report and exits.
    [[noreturn]] void conclude();
    [[noreturn]] void badCall(const std::string& reason);
    /// Binds inf to the segments' file at `path`, which messages call
    /// `named`; a bad call when it cannot be opened, or is a folder.
    void bindSegmentsFile(const std::string& path, const std::string& named);
    /// Writes `text` on standard output; a bad call when it cannot.
    void print(const std::string& text);
    /// endRun with `status`, where a report that cannot reach standard output is a bad call.
    [[noreturn]] void endRun(int status);

private:
    /// Prints one line of a list and throws AnswerEnded with `status`.
    [[noreturn]] void endListed(const std::string& line, int status);
    /// The answer's first line, then `tail`; false when it cannot be written,
    /// `why` then naming a failed rename, or empty.
    bool writeOutput(const std::string& tail, std::string& why);

    AnswerExits exits_;
};
