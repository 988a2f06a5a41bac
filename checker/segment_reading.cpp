/*
 * Runs the shared segment loop on plain readInteger, ignoring the index because integers are taken
 * in stream order.
 */
#include "checker/segment_reading.h"

#include "checker/segments_read_with.h"

std::int32_t readSegments(InStream& in, std::int32_t*& coordinates) {
    return segments_read_with::readSegmentsWith(in, coordinates,
                                                [](InStream& from, std::int64_t) { return from.readInteger(); });
}
