// The segments of a file as the checker reads those of the answer: a count,
// then four integers for each segment, every refusal the readers'.
#pragma once

#include "stream/in_stream.h"

#include <cstdint>

/// Reads the count and 4·count integers from `in` into storage that grows with
/// them (realloc'd from `coordinates`, held to the end of the run), and returns
/// the count. A negative count, a missing or malformed integer end the run on `in`.
std::int32_t readSegments(InStream& in, std::int32_t*& coordinates);
