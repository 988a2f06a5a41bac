// The answer's segments read as the checker reads them, each integer's place
// kept as it goes, so that a refusal names the line and the byte where the
// refused token starts (or the end of the file stands), counted from 1 as the
// canonical layout counts them, and the segment it belongs to.
#pragma once

#include "checker/held_segment_reading.h"
#include "stream/in_stream.h"

#include <cstdint>
#include <string>

/// "line L, byte B", the place of a byte as every placed reason names it.
std::string placeText(std::int64_t line, std::int64_t byte);

class PlacedReading : public HeldIntegerSource {
public:
    /// `in` stands at byte `byte` of line `line`.
    PlacedReading(InStream& in, std::int64_t line, std::int64_t byte) : in_(in), line_(line), column_(byte - 1) {}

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
    /// Consumes blanks as the readers skip them, counting lines.
    void skipBlanks();
    void markPlace(std::int64_t segment);

    InStream& in_;
    std::int64_t line_;
    std::int64_t column_;  // bytes of the line consumed
    std::int64_t placeLine_ = 0, placeByte_ = 0;
    std::int64_t segment_ = 0;  // of the place; 0 for none
    std::int64_t count_ = 0;
};
