#include "answer/answer_validation.h"

#include "answer/answer_layout.h"
#include "answer/answer_reading.h"
#include "answer/placed_reading.h"
#include "answer/unrepeated_bytes.h"
#include "answer/witness.h"
#include "checker/byte_order_mark.h"
#include "checker/empty_answer.h"
#include "checker/impossible_word.h"
#include "checker/held_segment_reading.h"
#include "harness/globals.h"
#include "picture/picture_text.h"
#include "region/deepest_point.h"
#include "region/emptying_segments.h"
#include "region/region.h"
#include "verdict/contract_run.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <optional>

namespace {

// Segments read into storage that grows with them, freed when the judging
// of the answer ends: one answer of a list leaves nothing behind for the next.
struct HeldSegments {
    HeldSegments() = default;
    HeldSegments(const HeldSegments&) = delete;
    HeldSegments& operator=(const HeldSegments&) = delete;
    ~HeldSegments() { std::free(data); }

    std::int32_t* data = nullptr;
};

// The count and segments of `in`, read by `reading`, which places each
// refusal; then nothing but blanks.
std::int32_t readPlacedSegments(AnswerContract& contract, InStream& in, PlacedReading& reading, HeldSegments& held) {
    contract.placing = &reading;
    const std::int32_t count = readSegmentsFrom(in, held.data, reading);
    reading.requireNothingAfter(count);
    contract.placing = nullptr;
    return count;
}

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

// The depth as the report tells it: a degenerate region's is 0 exactly, as
// the region decides it.
double depthOf(const std::optional<DeepestPoint>& deepest, RegionKind kind) {
    if (kind == RegionKind::degenerate) return 0;
    if (deepest->unbounded) return std::numeric_limits<double>::infinity();
    return static_cast<double>(deepest->depth);
}

// A point answer's empty region, as its near miss tells it, and the few
// segments that alone leave no point, which show the jury its mistake; where
// no point tried is accepted though no basis proves that none is, the
// warning says the rest.
std::string emptyRegionReason(const NearMiss& nearMiss, const EmptyingSegments& emptying) {
    const std::string named = emptying.count > 0 ? ": " + segmentsNamed(emptying.list()) + " leave no point" : "";
    switch (nearMiss.finding) {
        case NearMiss::Finding::accepted:
            return "The region is empty, but by less than the tolerance: the checker accepts the point " +
                   formatPoint(*nearMiss.point);
        case NearMiss::Finding::none:
            return "The region is empty" + (emptying.count > 0 ? named : std::string(": no point is accepted"));
        case NearMiss::Finding::refused: break;
    }
    return "The region is empty" + named;
}

std::string refusedWarning(const NearMiss& nearMiss) {
    return "The region is empty, and no basis of its depth reaches the tolerance, but the checker refuses every "
           "point tried: the best is " +
           formatPoint(*nearMiss.point);
}

}  // namespace

void validateAnswerWith(AnswerContract& contract, RegisterAnswerCall registerCall, int argc, char* argv[]) {
    runUnderContract(
        contract, [&] { validateAnswer(contract, registerCall(contract, argc, argv)); },
        [&](const char* message) { contract.badCall(message); });
}

void validateAnswer(AnswerContract& contract, const ValidationOptions& options) {
    if (options.layout) requireCanonicalLayout(contract, options.pointLine ? &*options.pointLine : nullptr);
    AnswerReport& report = contract.report;
    if (ans.file != nullptr) contract.firstLineAt = std::ftell(ans.file);
    // Kept as far as a comparison with either claim needs.
    std::size_t kept = answerLineKept;
    if (options.pointLine && options.pointLine->size() > kept) kept = options.pointLine->size();
    contract.firstLine = readFirstLine(ans, kept);
    refuseEmptyAnswer(ans);
    if (beginsWithByteOrderMark(contract.firstLine.start)) {
        contract.invalid(StreamPlace{1, 1}.text() + ": " + byteOrderMarkReason);
    }
    if (options.pointLine) requirePointLine(contract, contract.firstLine, *options.pointLine);
    const bool impossible = contract.firstLine.is(impossibleWord);
    report.impossible = impossible;
    report.firstLineWarning = impossibleLikeWarning(contract.firstLine);
    const std::optional<UnrepeatedBytes> unrepeated =
        findUnrepeatedBytes(contract.firstLine.start, contract.firstLine.whole());
    if (report.firstLineWarning.empty() && unrepeated) {
        report.firstLineWarning = StreamPlace{1, unrepeated->byte}.text() + ": the first line " + unrepeated->what +
                                  ", which the contestant's output must repeat byte for byte";
    }

    HeldSegments own, given;
    std::int32_t* segments = nullptr;
    std::int32_t count = -1;  // none given
    PlacedReading reading(ans);
    if (!impossible || !reading.onlyBlanksLeft()) {
        count = readPlacedSegments(contract, ans, reading, own);
        segments = own.data;
        report.segments = count;
        report.zeroLength = zeroLengthCount(segments, count);
    }
    if (options.segmentsFile) {
        contract.readingSegmentsFile = true;
        PlacedReading givenReading(inf);
        const std::int32_t givenCount = readPlacedSegments(contract, inf, givenReading, given);
        contract.readingSegmentsFile = false;
        if (count >= 0) {
            requireSameSegments(contract, segments, count, given.data, givenCount);
            // The same segments: one copy is enough from here on.
            std::free(given.data);
            given.data = nullptr;
        } else {
            segments = given.data;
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

    // Neither the region nor the linear program copies the segments, and the
    // program holds nothing once it is done: one region is held at a time.
    Region region(segments, count);
    contract.region = &region;
    const RegionKind kind = region.kind();
    report.region = kind;
    report.bounded = region.bounded();
    // A degenerate region's depth is 0, as the region decides: its program is
    // solved only where its witness must come from around its deepest point.
    std::optional<DeepestPoint> deepest;
    if (kind != RegionKind::degenerate) deepest = findDeepestPoint(segments, count);
    std::optional<PlanePoint> witness = findWitness(region, deepest ? &*deepest : nullptr, segments, count);
    if (!witness && kind != RegionKind::empty) {
        // Thinner than the doubles can resolve, it may still hold accepted
        // points within the tolerance of it.
        if (!deepest) deepest = findDeepestPoint(segments, count);
        witness = findWitnessNear(*deepest, segments, count);
    }
    report.depth = depthOf(deepest, kind);
    // A picture clips the region again, in room the whole one would take.
    region.letWholeGo();
    const NearMiss nearMiss = kind == RegionKind::empty ? findNearMiss(*deepest, segments, count) : NearMiss{};
    contract.emptying = findEmptyingSegments(region, deepest ? &*deepest : nullptr, segments, count);
    contract.shownPoint = witness ? witness : nearMiss.point;
    // Of an empty region that no point nears, the point the picture shows is
    // the program's best all the same.
    if (!contract.shownPoint && deepest && !deepest->unbounded) {
        contract.shownPoint = PlanePoint{static_cast<double>(deepest->x), static_cast<double>(deepest->y)};
    }
    report.witness = witness;
    if (!impossible) {
        if (kind == RegionKind::empty) {
            if (nearMiss.finding == NearMiss::Finding::refused) report.warning = refusedWarning(nearMiss);
            contract.invalid(emptyRegionReason(nearMiss, contract.emptying));
        }
        if (!witness) contract.invalid("No point of doubles tried in the region is accepted by the checker");
        if (kind == RegionKind::degenerate) {
            if (options.strict) contract.invalid("The region has no area, which --strict refuses");
            report.warning = "The region has no area: only points within the tolerance of it are accepted";
        }
        report.valid = true;
        contract.conclude();
    }
    if (kind != RegionKind::empty) {
        contract.invalid(witness ? "The region is not empty: the checker accepts the point " + formatPoint(*witness)
                                 : "The region is not empty, though no point of doubles tried in it is accepted");
    }
    if (nearMiss.finding == NearMiss::Finding::accepted) {
        report.warning = "The region is empty by less than the tolerance: the checker accepts the point " +
                         formatPoint(*nearMiss.point);
    }
    if (nearMiss.finding == NearMiss::Finding::refused) report.warning = refusedWarning(nearMiss);
    report.valid = true;
    contract.conclude();
}
