// The segments read as the checker reads them, each integer held to a bounded
// start (readIntegerHeld) or read by a source that also places it: the
// validators' readings, which must end in bounded memory on any token.
#pragma once

#include "stream/in_stream.h"

#include <cstdint>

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
