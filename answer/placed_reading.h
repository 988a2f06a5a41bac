// The answer's segments read as the checker reads them, each integer's place
// kept as it goes, so that a refusal names the line and the byte where the
// refused token starts (or the end of the file stands), counted from 1 as the
// stream counts them, and the segment it belongs to.
#pragma once

#include "checker/held_segment_reading.h"
#include "stream/in_stream.h"

#include <cstdint>
#include <string>

class PlacedReading : public HeldIntegerSource {
public:
    /// Reads `in`, which counts its places from its start on.
    explicit PlacedReading(InStream& in) : in_(in) { in.countPlaces(); }

    std::int32_t read(std::int64_t index) override;
    /// Where the last integer read, or the data after the segments, starts:
    /// "line L, byte B (segment k of m)", or "line L, byte B" for the count.
    std::string where() const;
    /// Whether only blanks are left before the end of the file, which a byte
    /// 26 or 255 is, as it is for the checker; consumes the blanks.
    bool onlyBlanksLeft();
    /// Refuses anything but blanks after the `count` segments, quoting the
    /// start of what follows, up to its line's end.
    void requireNothingAfter(std::int32_t count);

private:
    void markPlace(std::int64_t segment);

    InStream& in_;
    std::int64_t placeAt_ = 0;  // the offset of the place, worked out into a line and a byte when named
    std::int64_t segment_ = 0;  // of the place; 0 for none
    std::int64_t count_ = 0;
};
