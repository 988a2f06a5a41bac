// The task's own judging: the first lines must match; past "Impossible", the
// contestant's point must lie left of, or within 0.00001 right of, the line of
// every segment in the answer file. Never returns: every path ends in a verdict.
#pragma once

#include <cstdint>

extern std::int32_t m;  // segment count, as read from the answer file
extern std::int32_t* a;  // 4·m coordinates, x1 y1 x2 y2 for each segment in turn

[[noreturn]] void checkAnswer();
