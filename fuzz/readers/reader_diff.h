// The differential fuzz targets of the readers, each against the byte-by-byte
// reference, with blocks forced down to a few bytes so that every straddle of
// a block's end is met. Any difference in an answer, a value, a refusal or
// what is left to read aborts.
//
// reader_diff.cpp: the same bytes and the same random run of reads given to
// the block reader and to the reference. An input: its first byte picks the
// block size, the second the number of reads, the next bytes the reads
// themselves, and the rest is the file.
//
// line_pair_diff.cpp: an answer and an output whose first lines are read side
// by side, each in blocks of its own size, against two whole readString calls
// and a compare (its input is described there).
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
