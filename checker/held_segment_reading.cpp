#include "checker/held_segment_reading.h"

#include "checker/segments_read_with.h"

std::int32_t readSegmentsHeld(InStream& in, std::int32_t*& coordinates) {
    return segments_read_with::readSegmentsWith(in, coordinates, [&in](std::int64_t) { return in.readIntegerHeld(); });
}

std::int32_t readSegmentsFrom(InStream& in, std::int32_t*& coordinates, HeldIntegerSource& source) {
    return segments_read_with::readSegmentsWith(in, coordinates,
                                                [&source](std::int64_t index) { return source.read(index); });
}
