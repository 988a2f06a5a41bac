// The region's fuzz target: bytes taken as a jury's answer file, read by the
// validator's readers as the checker reads them, the region decided by the
// envelopes and by the slow reference, and every witness judged by the
// checker's own code. A crash, a hang, a decision that differs from the
// reference or a witness the checker refuses aborts.
//
// An input: its first byte picks the block size, the rest is the answer file.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
