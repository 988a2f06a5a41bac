#include "answer/answer_validation.h"

#include "answer/answer_reading.h"
#include "answer/region.h"
#include "answer/witness.h"
#include "checker/segment_reading.h"
#include "harness/globals.h"
#include "stream/system_calls.h"

#include <new>

namespace {

std::int64_t zeroLengthCount(const std::int32_t* s, std::int32_t count) {
    std::int64_t zero = 0;
    for (std::int32_t i = 0; i < count; ++i, s += 4) zero += s[0] == s[2] && s[1] == s[3];
    return zero;
}

// The answer's segments against those of the segments' file: same count,
// same segments in the same order.
void requireSameSegments(AnswerContract& contract, const std::int32_t* own, std::int32_t count,
                         const std::int32_t* given, std::int32_t givenCount) {
    if (count != givenCount) {
        contract.invalid("The answer has " + std::to_string(count) + " segments, " + inf.fileName + " has " +
                         std::to_string(givenCount));
    }
    for (std::int32_t i = 0; i < count; ++i) {
        for (int k = 0; k < 4; ++k) {
            if (own[4 * static_cast<std::size_t>(i) + k] != given[4 * static_cast<std::size_t>(i) + k]) {
                contract.invalid("Segment " + std::to_string(i + 1) + " of the answer differs from segment " +
                                 std::to_string(i + 1) + " of " + inf.fileName);
            }
        }
    }
}

}  // namespace

void validateAnswerWith(AnswerContract& contract, RegisterAnswerCall registerCall, int argc, char* argv[]) {
    verdictContract = &contract;
    useBinaryStandardStreams();
    try {
        validateAnswer(contract, registerCall(contract, argc, argv));
    } catch (const std::bad_alloc&) {
        contract.badCall("Not enough memory to read the files");
    }
}

void validateAnswer(AnswerContract& contract, const ValidationOptions& options) {
    AnswerReport& report = contract.report;
    contract.firstLine = readFirstLine(ans);
    const bool impossible = contract.firstLine == "Impossible";
    report.impossible = impossible;

    std::int32_t* segments = nullptr;
    std::int32_t count = -1;  // none given
    if (!impossible || !onlyBlanksLeft(ans)) {
        count = readSegments(ans, segments);
        requireNothingAfter(ans);
        report.segments = count;
        report.zeroLength = zeroLengthCount(segments, count);
    }
    if (options.segmentsFile) {
        contract.readingSegmentsFile = true;
        std::int32_t* given = nullptr;
        const std::int32_t givenCount = readSegments(inf, given);
        requireNothingAfter(inf);
        contract.readingSegmentsFile = false;
        if (count >= 0) {
            requireSameSegments(contract, segments, count, given, givenCount);
        } else {
            segments = given;
            count = givenCount;
            report.segments = count;
            report.zeroLength = zeroLengthCount(segments, count);
        }
    }
    if (count < 0) {
        report.valid = true;
        report.warning = "The claim was not checked: no segments were given to check it against";
        contract.conclude();
    }
    contract.segments = segments;
    contract.segmentCount = count;

    const Region region(segments, count);
    report.region = region.kind();
    report.bounded = region.bounded();
    const std::optional<PlanePoint> witness = findWitness(region, segments, count);
    contract.shownPoint = witness;
    report.witness = witness;
    if (!impossible) {
        if (region.kind() == RegionKind::empty) contract.invalid("The region is empty: no point is accepted");
        if (!witness) contract.invalid("No point of doubles tried in the region is accepted by the checker");
        if (region.kind() == RegionKind::degenerate) {
            if (options.strict) contract.invalid("The region has no area, which --strict refuses");
            report.warning = "The region has no area: only points within the tolerance of it are accepted";
        }
        report.valid = true;
        contract.conclude();
    }
    if (region.kind() != RegionKind::empty) {
        contract.invalid(witness ? "The region is not empty: the checker accepts the point " + formatPoint(*witness)
                                 : "The region is not empty, though no point of doubles tried in it is accepted");
    }
    if (const std::optional<PlanePoint> nearMiss = findNearMiss(segments, count)) {
        contract.shownPoint = nearMiss;
        report.warning = "The region is empty by less than the tolerance: the checker accepts the point " +
                         formatPoint(*nearMiss);
    }
    report.valid = true;
    contract.conclude();
}
