// The judging's fuzz target: a point and segments judged by the checker's own
// code and by the slow exact reference. A verdict, a count beyond the
// tolerance or a segment's figure on the other side of the tolerance from the
// exact distance, or a double figure changed where it was on the right side,
// aborts.
//
// An input: a first byte of 0, then the point's x and y as the bits of two
// doubles (little-endian) and up to 16 segments of four 32-bit integers; or a
// first byte of 1 and eight bytes of the seed of one generated case.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
