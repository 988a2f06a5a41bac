// The segments of a file as the checker reads those of the answer: a count,
// then four integers for each segment, every refusal the readers'.
#pragma once

#include "stream/in_stream.h"

#include <cstdint>

/// Reads the count and 4·count integers from `in` into storage that grows with
/// them (realloc'd from `coordinates`, held to the end of the run), and returns
/// the count. A negative count, a missing or malformed integer end the run on `in`.
std::int32_t readSegments(InStream& in, std::int32_t*& coordinates);

/// As readSegments, with every integer read by readIntegerHeld, so that a
/// token too long for any integer ends the run once its start is read.
std::int32_t readSegmentsHeld(InStream& in, std::int32_t*& coordinates);

/// Reads each integer of the segments as readIntegerHeld does, for a reader
/// that also keeps where each one starts.
class HeldIntegerSource {
public:
    virtual ~HeldIntegerSource() = default;
    /// Integer `index` of the file: 0 is the count, 1 + 4·s + k coordinate k of segment s.
    virtual std::int32_t read(std::int64_t index) = 0;
};

/// As readSegmentsHeld, every integer read by `source`.
std::int32_t readSegmentsFrom(InStream& in, std::int32_t*& coordinates, HeldIntegerSource& source);
