#include "answer/placed_reading.h"

#include "answer/answer_reading.h"
#include "answer/quoted_text.h"
#include "stream/byte_classes.h"
#include "stream/scan_kernels.h"

#include <cstring>

namespace {

// What a refusal quotes of the data after the segments: enough to recognise it.

// A token the readers accept is the value's canonical decimal form, so its
// length is the value's.
// Compares, not divisions: it runs once an integer.
std::int64_t decimalLength(std::int32_t value) {
    const std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    constexpr std::uint32_t powers[] = {10u, 100u, 1000u, 10000u, 100000u, 1000000u, 10000000u, 100000000u, 1000000000u};
    std::int64_t length = value < 0 ? 2 : 1;
    for (std::uint32_t power : powers) length += magnitude >= power;
    return length;
}

}  // namespace

std::string placeText(std::int64_t line, std::int64_t byte) {
    return "line " + std::to_string(line) + ", byte " + std::to_string(byte);
}

void PlacedReading::skipBlanks() {
    // The layout of nearly every answer, one space or one line feed before a
    // token, at no scan, where the token's first byte is in the block too.
    const unsigned char* at = in_.next;
    if (in_.end - at > 1 && !byte_classes::isBlank(at[1])) {
        if (at[0] == ' ') {
            ++column_;
            in_.next = at + 1;
            return;
        }
        if (at[0] == '\n') {
            ++line_;
            column_ = 0;
            in_.next = at + 1;
            return;
        }
    }
    do {
        const unsigned char* stop = scan_kernels::nonBlank(in_.next, in_.end);
        const unsigned char* p = in_.next;
        // Before the first block the stream holds no buffer at all.
        while (p != stop) {
            const void* lineFeed = std::memchr(p, '\n', static_cast<std::size_t>(stop - p));
            if (lineFeed == nullptr) break;
            ++line_;
            column_ = 0;
            p = static_cast<const unsigned char*>(lineFeed) + 1;
        }
        column_ += stop - p;
        in_.next = stop;
        if (stop != in_.end) return;
    } while (in_.refill());
}

void PlacedReading::markPlace(std::int64_t segment) {
    placeLine_ = line_;
    placeByte_ = column_ + 1;
    segment_ = segment;
}

std::int32_t PlacedReading::read(std::int64_t index) {
    skipBlanks();
    markPlace(index == 0 ? 0 : (index - 1) / 4 + 1);
    const std::int32_t value = in_.readIntegerHeld();
    if (index == 0) count_ = value;
    column_ += decimalLength(value);
    return value;
}

std::string PlacedReading::where() const {
    const std::string place = placeText(placeLine_, placeByte_);
    if (segment_ == 0) return place;
    return place + " (segment " + std::to_string(segment_) + " of " + std::to_string(count_) + ")";
}

bool PlacedReading::onlyBlanksLeft() {
    skipBlanks();
    return ::onlyBlanksLeft(in_);
}

void PlacedReading::requireNothingAfter(std::int32_t count) {
    if (onlyBlanksLeft()) return;
    markPlace(0);
    // Up to the line's end, and to a zero byte, which would end the message:
    // the start kept, the rest counted.
    std::string follows;
    std::uint64_t length = 0;
    for (int c = in_.readByte(); !byte_classes::is(c, byte_classes::endsLine) && c != 0; c = in_.readByte(), ++length) {
        if (follows.size() <= quotedBytes) follows.push_back(static_cast<char>(c));
    }
    in_.refuse(("Extra information after the segments: the count is " + std::to_string(count) + ", and " +
                quotedText(follows, length) + " follows")
                   .c_str());
}
