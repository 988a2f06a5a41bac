/*
 * Reads one answer through a stream over a copy of the bytes and goes on to the geometry only when
 * nothing was thrown while reading. The region built from the segments is compared with the
 * reference when there are few enough of them, and a witness, if either of two searches gives one,
 * is put to the checker. A mismatch ends in an abort, so the cleanup at the end is reached only by
 * inputs without one.
 */
#include "fuzz/region/region_diff.h"

#include "answer/answer_reading.h"
#include "answer/witness.h"
#include "checker/held_segment_reading.h"
#include "oracle/reader_ops.h"
#include "oracle/region_reference.h"
#include "region/deepest_point.h"
#include "region/region.h"
#include "stream/in_stream.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t blockSizes[] = {1, 3, 64 * 1024};
// The reference takes every pair of segments; beyond this it would be the hang.
constexpr std::int32_t referenceLimit = 40;

[[noreturn]] void finding(const char* what, const std::string& answer) {
    std::fprintf(stderr, "region fuzz finding: %s\nanswer bytes: %zu\n", what, answer.size());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // A first byte of 4 gives index 1, so blocks of 3 bytes.
    setStreamBlockSize(blockSizes[data[0] % (sizeof blockSizes / sizeof blockSizes[0])]);
    std::string answer(reinterpret_cast<const char*>(data + 1), size - 1);
    InStream in;
    in.attach(fmemopen(answer.data(), answer.size(), "rb"), "answer", modeAnswer);
    std::int32_t* segments = nullptr;
    std::int32_t count = -1;
    {
        CatchRefusals catching;
        try {
            readFirstLine(in);
            count = readSegmentsHeld(in, segments);
            requireNothingAfter(in);
        } catch (...) {
            // A refusal by requireNothingAfter comes when count is already set; -1 keeps such an
            // answer out of the checks below.
            count = -1;
        }
    }
    if (count >= 0) {
        const Region region(segments, count);
        if (count <= referenceLimit) {
            const ReferenceRegion reference = referenceRegion(segments, count);
            if (region.kind() != reference.kind) finding("the kind differs from the reference", answer);
            if (reference.kind != RegionKind::empty && region.bounded() != reference.bounded) {
                finding("boundedness differs from the reference", answer);
            }
        }
        const DeepestPoint deepest = findDeepestPoint(segments, count);
        std::optional<PlanePoint> witness = findWitness(region, &deepest, segments, count);
        // Finding no witness in either search is no finding; only a witness that exists is judged.
        if (!witness && region.kind() != RegionKind::empty) witness = findWitnessNear(deepest, segments, count);
        if (witness) {
            if (!checkerAccepts(witness->x, witness->y, segments, count)) finding("a witness the checker refuses", answer);
        }
    }
    std::free(segments);
    if (in.file != nullptr) std::fclose(in.file);
    setStreamBlockSize(0);
    return 0;
}
