/*
 * Both readings run the shared segment loop and differ only in what supplies each integer.
 */
#include "checker/held_segment_reading.h"

#include "checker/segments_read_with.h"

std::int32_t readSegmentsHeld(InStream& in, std::int32_t*& coordinates) {
    return segments_read_with::readSegmentsWith(in, coordinates,
                                                [](InStream& from, std::int64_t) { return from.readIntegerHeld(); });
}

std::int32_t readSegmentsFrom(InStream& in, std::int32_t*& coordinates, HeldIntegerSource& source) {
    // The source is never handed `in`, which here serves only to refuse a negative count or failed
    // allocation.
    const auto placed = [&source](InStream&, std::int64_t index) { return source.read(index); };
    return segments_read_with::readSegmentsWith(in, coordinates, placed);
}
