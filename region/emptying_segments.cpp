#include "region/emptying_segments.h"

#include "region/wide_int.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The fewest of up to three leads that alone leave no point: a pair first,
// then all three.
EmptyingSegments fewestOf(const std::int32_t (&leads)[3], const std::int32_t* segments) {
    std::int32_t held[3];
    int size = 0;
    for (std::int32_t place : leads) {
        // Leads {7, -1, 7} leave one place held, too few for either search below.
        if (place >= 0 && std::find(held, held + size, place) == held + size) held[size++] = place;
    }
    // Rising, by hand: a sort of three is a few swaps.
    for (int p = 1; p < size; ++p) {
        for (int q = p; q > 0 && held[q - 1] > held[q]; --q) std::swap(held[q - 1], held[q]);
    }
    EmptyingSegments found;
    for (int p = 0; p < size && found.count == 0; ++p) {
        for (int q = p + 1; q < size && found.count == 0; ++q) {
            const std::int32_t pair[2] = {held[p], held[q]};
            if (!leaveNoPoint(segments, pair, 2)) continue;
            found.places[0] = pair[0];
            found.places[1] = pair[1];
            found.count = 2;
        }
    }
    if (found.count == 0 && size == 3 && leaveNoPoint(segments, held, 3)) {
        std::copy(held, held + 3, found.places);
        found.count = 3;
    }
    return found;
}

// A segment's direction, of 33 bits each way.
struct Direction {
    std::int64_t dx, dy;
};

Direction directionOf(const std::int32_t* segments, std::int32_t place) {
    const std::int32_t* s = segments + 4 * static_cast<std::size_t>(place);
    return {std::int64_t{s[2]} - s[0], std::int64_t{s[3]} - s[1]};
}

// Angles in [0, pi) are the first half, those in [pi, 2 pi) the second: the
// opposite of a direction of the first half lies in the second, in the same order.
bool inFirstHalf(const Direction& d) { return d.dy > 0 || (d.dy == 0 && d.dx > 0); }

// The sign of u × v: positive when v turns left of u.
int turnSign(const Direction& u, const Direction& v) { return wide::productDifferenceSign(u.dx, v.dy, u.dy, v.dx); }

// By angle from the x axis, counterclockwise; -1, 0 (the same direction) or 1.
int compareAngles(const Direction& u, const Direction& v) {
    const bool uFirst = inFirstHalf(u), vFirst = inFirstHalf(v);
    if (uFirst != vFirst) return uFirst ? -1 : 1;
    return -turnSign(u, v);
}

// The side of segment p's line that the first endpoint of segment q lies
// on: 1 left, 0 on it, -1 right.
int sideOfStart(const std::int32_t* segments, std::int32_t p, std::int32_t q) {
    const std::int32_t* s = segments + 4 * static_cast<std::size_t>(p);
    const std::int32_t* t = segments + 4 * static_cast<std::size_t>(q);
    const Direction d = directionOf(segments, p);
    return wide::productDifferenceSign(d.dx, std::int64_t{t[1]} - s[1], d.dy, std::int64_t{t[0]} - s[0]);
}

// Of a run of segments of one direction in the answer's order, the place of
// the strictest: the one whose line lies farthest left, the first of those.
std::int32_t strictestOf(const std::int32_t* segments, const std::int32_t* first, const std::int32_t* last) {
    std::int32_t strictest = *first;
    for (const std::int32_t* p = first + 1; p != last; ++p) {
        if (sideOfStart(segments, strictest, *p) > 0) strictest = *p;
    }
    return strictest;
}

}  // namespace

bool leaveNoPoint(const std::int32_t* segments, const std::int32_t* places, int count) {
    // Room for three segments of four values, so `count` must not exceed 3.
    std::int32_t alone[12];
    for (int k = 0; k < count; ++k) std::memcpy(alone + 4 * k, segments + 4 * static_cast<std::size_t>(places[k]), 16);
    return Region(alone, count).kind() == RegionKind::empty;
}

EmptyingSegments findOppositePair(const std::int32_t* segments, std::int32_t count) {
    // Places alone are sorted, 4 bytes a segment: a direction is two
    // subtractions away.
    std::vector<std::int32_t> order;
    order.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (std::int32_t i = 0; i < count; ++i) {
        const Direction d = directionOf(segments, i);
        if (d.dx != 0 || d.dy != 0) order.push_back(i);
    }
    std::sort(order.begin(), order.end(), [segments](std::int32_t p, std::int32_t q) {
        const int angle = compareAngles(directionOf(segments, p), directionOf(segments, q));
        return angle != 0 ? angle < 0 : p < q;
    });
    // Runs of one direction, each by its strictest segment: the first half's
    // in rising angle, then the second half's, whose opposites rise the same way.
    struct Run {
        Direction direction;
        std::int32_t strictest;
    };
    std::vector<Run> firstHalf, secondHalf;
    for (std::size_t from = 0; from < order.size();) {
        const Direction d = directionOf(segments, order[from]);
        std::size_t to = from + 1;
        while (to < order.size() && compareAngles(d, directionOf(segments, order[to])) == 0) ++to;
        (inFirstHalf(d) ? firstHalf : secondHalf).push_back({d, strictestOf(segments, &order[from], &order[0] + to)});
        from = to;
    }
    std::vector<std::int32_t>().swap(order);
    EmptyingSegments found;
    for (std::size_t i = 0, j = 0; i < firstHalf.size() && j < secondHalf.size();) {
        const Direction opposite = {-secondHalf[j].direction.dx, -secondHalf[j].direction.dy};
        const int angle = compareAngles(firstHalf[i].direction, opposite);
        if (angle != 0) {
            ++(angle < 0 ? i : j);
            continue;
        }
        // Facing each other, the two strictest alone leave no point exactly
        // when one's line lies beyond the other's.
        std::int32_t pair[2] = {firstHalf[i].strictest, secondHalf[j].strictest};
        if (sideOfStart(segments, pair[0], pair[1]) < 0) {
            if (pair[0] > pair[1]) std::swap(pair[0], pair[1]);
            const bool earlier = found.count == 0 || pair[0] < found.places[0] ||
                                 (pair[0] == found.places[0] && pair[1] < found.places[1]);
            if (earlier) {
                found.places[0] = pair[0];
                found.places[1] = pair[1];
                found.count = 2;
            }
        }
        ++i;
        ++j;
    }
    // The sort's predicates decided it; the exact region of the two alone confirms it.
    if (found.count == 2 && !leaveNoPoint(segments, found.places, 2)) return {};
    return found;
}

EmptyingSegments findEmptyingSegments(const Region& region, const DeepestPoint* deepest,
                                      const std::int32_t* segments, std::int32_t count) {
    if (region.kind() != RegionKind::empty) return {};
    const EmptyingSegments fromBasis = deepest != nullptr ? fewestOf(deepest->basis, segments) : EmptyingSegments{};
    if (fromBasis.count == 2) return fromBasis;
    const EmptyingSegments pair = findOppositePair(segments, count);
    if (pair.count == 2) return pair;
    if (fromBasis.count == 3) return fromBasis;
    std::int32_t decisive[3];
    region.decisiveSegments(decisive);
    return fewestOf(decisive, segments);
}
