// The one way the segments are read, whatever reads each integer: shared by
// the checker's reading and the validators' held and placed readings, which
// live apart so that an executable holds only the reading it uses.
#pragma once

#include "stream/in_stream.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace segments_read_with {

// `readInteger(in, index)` reads integer `index` of the file (0 is the count,
// 1 + 4·s + k coordinate k of segment s). The stream is handed to it rather
// than captured, so that the checker's own reading, a reader of no state,
// compiles to the loop it was, the stream known at the call.

// The count comes from the jury but is not trusted for a size: the storage grows
// only as integers actually arrive, so a count far beyond the data fails at the
// first missing integer instead of allocating for it. realloc lets large blocks
// grow in place, so they never stand twice in memory.
template <typename ReadInteger>
void readCoordinates(InStream& in, std::int32_t count, std::int32_t*& coordinates, ReadInteger readInteger) {
    const std::size_t total = 4 * static_cast<std::size_t>(count);
    std::size_t capacity = 0;
    for (std::size_t i = 0; i < total; ++i) {
        std::int32_t value = readInteger(in, 1 + static_cast<std::int64_t>(i));
        if (i == capacity) {
            std::size_t grown = capacity < 1024 ? 1024 : capacity * 2;
            if (grown > total) grown = total;
            void* storage = std::realloc(coordinates, grown * sizeof(std::int32_t));
            // A fault of the file like any other, named as they are.
            if (storage == nullptr) in.refuse("Not enough memory for the answer's segments");
            coordinates = static_cast<std::int32_t*>(storage);
            capacity = grown;
        }
        coordinates[i] = value;
    }
}

template <typename ReadInteger>
std::int32_t readSegmentsWith(InStream& in, std::int32_t*& coordinates, ReadInteger readInteger) {
    const std::int32_t count = readInteger(in, 0);
    if (count < 0) {
        in.refuse(("Expected non-negative segment count, but \"" + std::to_string(count) + "\" found").c_str());
    }
    readCoordinates(in, count, coordinates, readInteger);
    return count;
}

}  // namespace segments_read_with
