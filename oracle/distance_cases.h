// Points and segments where the double distance is most often on the wrong
// side of the tolerance: far points along lines, tilted and nearly parallel
// lines, ties at the tolerance, subnormal and huge coordinates, and 32-bit
// integer points. For the property test, the fuzz target and one-off runs.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

struct DistanceCase {
    double x = 0;
    double y = 0;
    std::vector<std::int32_t> segments;  // x1 y1 x2 y2 each

    std::int32_t count() const { return static_cast<std::int32_t>(segments.size() / 4); }
};

/// One case of one of the kinds above, drawn from `random`.
DistanceCase generatedDistanceCase(std::mt19937_64& random);
