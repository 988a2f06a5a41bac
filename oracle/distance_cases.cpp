#include "oracle/distance_cases.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr long double tolerance = 0.00001L;

std::int32_t anyInt32(std::mt19937_64& random) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(random())); }

// Small, 32-bit or near the limits, evenly.
std::int32_t coordinate(std::mt19937_64& random) {
    switch (random() % 3) {
        case 0: return static_cast<std::int32_t>(random() % 2001) - 1000;
        case 1: return anyInt32(random);
        default: {
            const std::int64_t offset = static_cast<std::int64_t>(random() % (1u << 20));
            return static_cast<std::int32_t>(random() % 2 ? -2147483648LL + offset : 2147483647LL - offset);
        }
    }
}

void addSegment(DistanceCase& c, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    for (std::int32_t v : {x1, y1, x2, y2}) c.segments.push_back(v);
}

void addRandomSegment(DistanceCase& c, std::mt19937_64& random) {
    addSegment(c, coordinate(random), coordinate(random), coordinate(random), coordinate(random));
}

// A distance from a line near the tolerance, or near 1, or anywhere in between.
long double aside(std::mt19937_64& random) {
    switch (random() % 4) {
        case 0: return tolerance + (static_cast<long double>(random() % 2001) - 1000) * 1e-12L;
        case 1: return tolerance + (static_cast<long double>(random() % 2001) - 1000) * 1e-8L;
        case 2: return (static_cast<long double>(random() % 2001) - 1000) / 1000;
        default: return std::ldexp(static_cast<long double>(random() % 1000) - 500, -static_cast<int>(random() % 40));
    }
}

// The point `along` lengths of the segment from its first endpoint and
// `off` to the right of its line, rounded to doubles.
void placeBeside(DistanceCase& c, const std::int32_t* s, long double along, long double off) {
    const long double dx = static_cast<long double>(s[2]) - s[0], dy = static_cast<long double>(s[3]) - s[1];
    const long double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0) {
        c.x = s[0];
        c.y = s[1];
        return;
    }
    c.x = static_cast<double>(s[0] + along * dx + off * dy / length);
    c.y = static_cast<double>(s[1] + along * dy - off * dx / length);
}

double anyBits(std::mt19937_64& random) {
    const std::uint64_t bits = random();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return std::isfinite(v) ? v : 0;
}

}  // namespace

DistanceCase generatedDistanceCase(std::mt19937_64& random) {
    DistanceCase c;
    switch (random() % 7) {
        case 0: {  // far along a line, at about the tolerance or about 1 from it
            addRandomSegment(c, random);
            const long double along = std::ldexp(static_cast<long double>(random() % 2000) - 1000, static_cast<int>(random() % 60));
            placeBeside(c, c.segments.data(), along, aside(random));
            if (random() % 2) addRandomSegment(c, random);
            break;
        }
        case 1: {  // lines a little tilted from one another, the point between them
            const std::int32_t x1 = coordinate(random) / 2, y1 = coordinate(random) / 2;
            const std::int32_t dx = static_cast<std::int32_t>(random() % 200000) - 100000, dy = static_cast<std::int32_t>(random() % 200000) - 100000;
            const int lines = 2 + static_cast<int>(random() % 3);
            for (int i = 0; i < lines; ++i) {
                const std::int32_t jiggle = static_cast<std::int32_t>(random() % 5) - 2;
                addSegment(c, x1 + jiggle, y1 - jiggle, static_cast<std::int32_t>(x1 + static_cast<std::int64_t>(dx) * (i % 2 ? -1 : 1)),
                           static_cast<std::int32_t>(y1 + static_cast<std::int64_t>(dy) * (i % 2 ? -1 : 1) + jiggle));
            }
            placeBeside(c, c.segments.data(), std::ldexp(static_cast<long double>(random() % 1000), static_cast<int>(random() % 40)), aside(random));
            break;
        }
        case 2: {  // at the tolerance of an axis-parallel line, exactly or a unit of the last place off
            const std::int32_t x1 = random() % 2 ? 0 : coordinate(random) / 2, y1 = coordinate(random) / 2;
            const std::int32_t length = 1 + static_cast<std::int32_t>(random() % 1000);
            const double t = 0.00001;
            const double off = random() % 3 == 0 ? t : random() % 2 ? std::nextafter(t, 0.0) : std::nextafter(t, 1.0);
            const bool vertical = random() % 2;
            if (vertical) {
                addSegment(c, x1, y1, x1, y1 + length);  // right is +x
                c.x = x1 + off;
                c.y = y1 + static_cast<double>(random() % 1000);
            } else {
                addSegment(c, y1, x1, y1 - length, x1);  // right is +y
                c.x = y1 - static_cast<double>(random() % 1000);
                c.y = x1 + off;
            }
            if (random() % 3 == 0) addSegment(c, x1, y1, x1, y1);  // of zero length: no effect
            break;
        }
        case 3: {  // subnormal, tiny or huge coordinates, or any bits at all
            const int k = static_cast<int>(random() % 4);
            const auto pick = [&]() -> double {
                switch (k) {
                    case 0: return std::ldexp(static_cast<double>(random() % 100000) - 50000, -1074 + static_cast<int>(random() % 60));
                    case 1: return std::ldexp(static_cast<double>(anyInt32(random)), 900 + static_cast<int>(random() % 92));
                    case 2: return std::ldexp(static_cast<double>(anyInt32(random)), static_cast<int>(random() % 2000) - 1000);
                    default: return anyBits(random);
                }
            };
            // Past the largest double, the largest double.
            const auto finite = [](double v) { return std::isfinite(v) ? v : std::copysign(std::numeric_limits<double>::max(), v); };
            c.x = finite(pick());
            c.y = random() % 4 == 0 ? c.x : finite(pick());
            for (int i = 1 + static_cast<int>(random() % 3); i > 0; --i) addRandomSegment(c, random);
            break;
        }
        case 4: {  // integer points of 32 bits
            c.x = anyInt32(random);
            c.y = anyInt32(random);
            for (int i = 1 + static_cast<int>(random() % 3); i > 0; --i) addRandomSegment(c, random);
            break;
        }
        case 5: {  // a 32-bit segment and a point at about the tolerance from it, anywhere along
            addRandomSegment(c, random);
            const long double along = static_cast<long double>(random() % 3000) / 1000 - 1;
            placeBeside(c, c.segments.data(), along, aside(random));
            break;
        }
        default: {  // a point on the far line of an empty strip, at the point of a wedge
            const std::int32_t dx = 1 + static_cast<std::int32_t>(random() % 1000), dy = static_cast<std::int32_t>(random() % 1000);
            const std::int32_t x1 = coordinate(random) / 2, y1 = coordinate(random) / 2;
            addSegment(c, x1, y1, x1 + dx, y1 + dy);
            addSegment(c, x1 + dx + 1, y1 + dy, x1 + 1, y1);
            placeBeside(c, c.segments.data(), std::ldexp(static_cast<long double>(random() % 1000), static_cast<int>(random() % 62)), aside(random));
            break;
        }
    }
    return c;
}
