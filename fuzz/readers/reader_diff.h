// The differential fuzz target of the readers: the same bytes and the same
// random run of reads given to the block reader and to the byte-by-byte
// reference, with the block forced down to a few bytes so that every straddle
// of a block's end is met. Any difference in an answer, a value, a refusal or
// what is left to read aborts.
//
// An input: its first byte picks the block size, the second the number of
// reads, the next bytes the reads themselves, and the rest is the file.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
