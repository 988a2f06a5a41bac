// The box of an answer's segments, from their ends: where a picture's view
// and the answer picture's middle come from, and where the witness looks first.
#pragma once

#include <cstddef>
#include <cstdint>

struct SegmentBox {
    std::int32_t minX, minY, maxX, maxY;
};

/// The box of every end of `count` segments x1 y1 x2 y2, `count` at least 1,
/// in one pass the compiler turns into vector code.
inline SegmentBox segmentBox(const std::int32_t* s, std::size_t count) {
    std::int32_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
    for (std::size_t i = 0; i < 2 * count; ++i) {
        const std::int32_t x = s[2 * i], y = s[2 * i + 1];
        minX = x < minX ? x : minX;
        maxX = x > maxX ? x : maxX;
        minY = y < minY ? y : minY;
        maxY = y > maxY ? y : maxY;
    }
    return {minX, minY, maxX, maxY};
}
