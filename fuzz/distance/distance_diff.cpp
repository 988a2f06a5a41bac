/*
 * Turns fuzzer bytes into a DistanceCase, has judgePoint judge it, and holds the result against
 * compareDistanceWith and acceptedExactly. The lambda checks a segment's figure as judgePoint
 * hands it over and tallies in `beyond` those the reference puts outside; the verdict and that
 * tally are compared once judgePoint has returned. A mismatch goes to differs, which prints the
 * case and aborts.
 */
#include "fuzz/distance/distance_diff.h"

#include "checker/judged_distance.h"
#include "checker/point_judging.h"
#include "oracle/distance_cases.h"
#include "oracle/distance_reference.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void differs(const DistanceCase& c, const char* what) {
    // %a writes the doubles in hexadecimal, so the failing point can be restored bit for bit.
    std::fprintf(stderr, "%s at the point (%a, %a) against", what, c.x, c.y);
    for (std::int32_t v : c.segments) std::fprintf(stderr, " %d", v);
    std::fprintf(stderr, "\n");
    std::abort();
}

template <typename T>
T taken(const std::uint8_t* data) {
    T v;
    // Copied because data + 1 need not be aligned for T.
    std::memcpy(&v, data, sizeof v);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    DistanceCase c;
    if (data[0] == 1) {
        if (size < 9) return 0;
        std::mt19937_64 random(taken<std::uint64_t>(data + 1));
        c = generatedDistanceCase(random);
    } else {
        if (size < 17) return 0;
        c.x = taken<double>(data + 1);
        c.y = taken<double>(data + 9);
        for (std::size_t at = 17; at + 16 <= size && c.segments.size() < 64; at += 4) {
            c.segments.push_back(taken<std::int32_t>(data + at));
        }
        c.segments.resize(c.segments.size() / 4 * 4);
    }
    // A point that is not finite never reaches the judging of a contract.
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) return 0;
    std::int64_t beyond = 0;
    const PointJudgement j =
        judgePoint(c.x, c.y, c.segments.data(), c.count(), [&](std::int32_t, const std::int32_t* s, double m) {
            // Returns before the tally, so such a segment must be missing from j.beyondTolerance
            // too.
            if (s[0] == s[2] && s[1] == s[3]) {
                if (!std::isnan(m)) differs(c, "a segment of no length gave a distance");
                return;
            }
            const bool outside = compareDistanceWith(c.x, c.y, s, tolerance) >= 0;
            beyond += outside;
            if (beyondTolerance(m) != outside) differs(c, "a figure on the wrong side of the tolerance");
            const double v = signedDistance(c.x, c.y, s);
            // Where signedDistance alone lands on the right side, m must equal it; where it does
            // not, only m's side is checked.
            if (beyondTolerance(v) == outside && !(m == v)) differs(c, "a double on the right side changed");
        });
    if (j.accepted != acceptedExactly(c.x, c.y, c.segments.data(), c.count())) differs(c, "the verdict differs");
    if (j.beyondTolerance != beyond) differs(c, "the count beyond the tolerance differs");
    return 0;
}
