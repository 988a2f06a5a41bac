/*
 * Skips blanks, notes the offset and only then reads each integer, so that where() names the
 * token's start, not its end.
 */
#include "answer/placed_reading.h"

#include "answer/answer_reading.h"
#include "answer/quoted_text.h"
#include "stream/byte_classes.h"

void PlacedReading::markPlace(std::int64_t segment) {
    placeAt_ = in_.offset();
    segment_ = segment;
}

std::int32_t PlacedReading::read(std::int64_t index) {
    in_.skipBlanks();
    // Index 0 is the count, in no segment; after it, indices 1 to 4 give segment 1 and 5 gives
    // segment 2.
    markPlace(index == 0 ? 0 : (index - 1) / 4 + 1);
    const std::int32_t value = in_.readIntegerHeld();
    if (index == 0) count_ = value;
    return value;
}

std::string PlacedReading::where() const {
    const std::string place = in_.placeOf(placeAt_).text();
    if (segment_ == 0) return place;
    return place + " (segment " + std::to_string(segment_) + " of " + std::to_string(count_) + ")";
}

bool PlacedReading::onlyBlanksLeft() { return ::onlyBlanksLeft(in_); }

void PlacedReading::requireNothingAfter(std::int32_t count) {
    if (onlyBlanksLeft()) return;
    // The blanks are consumed by now, so the place is the first extra byte.
    markPlace(0);
    // Up to the line's end, and to a zero byte, which would end the message:
    // the start kept, the rest counted.
    std::string follows;
    std::uint64_t length = 0;
    for (int c = in_.readByte(); !byte_classes::is(c, byte_classes::endsLine) && c != 0; c = in_.readByte(), ++length) {
        // Keeps up to 65 bytes, one more than quotedBytes, as quotedText requires of a longer
        // text.
        if (follows.size() <= quotedBytes) follows.push_back(static_cast<char>(c));
    }
    in_.refuse(("Extra information after the segments: the count is " + std::to_string(count) + ", and " +
                quotedText(follows, length) + " follows")
                   .c_str());
}
