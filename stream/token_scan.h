// Private to the stream module: the token scan that readWord and the integer
// reader share, and the text a number reader converts.
#pragma once

#include "stream/byte_classes.h"

#include <cstddef>
#include <cstring>
#include <string>

namespace token_scan {

/// Appends to `sink` the token whose first byte `first` was just read, and the
/// bytes after it up to a blank, byte 255 or the end, which is put back. Byte 26
/// inside a token is data.
template <typename Sink>
void scanToken(std::FILE* file, int first, Sink& sink) {
    sink.push_back(static_cast<char>(first));
    int c = byte_classes::nextByte(file);
    while (!byte_classes::is(c, byte_classes::endsToken)) {
        sink.push_back(static_cast<char>(c));
        c = byte_classes::nextByte(file);
    }
    byte_classes::putBack(c, file);
}

/// A token's bytes kept without touching the heap while they are few, as
/// nearly every number's are; a longer token spills into a string, since a
/// refusal quotes it whole.
class TokenText {
public:
    void push_back(char c) {
        if (length_ < sizeof small_ - 1) small_[length_] = c;
        else spill(c);
        ++length_;
    }
    /// The text up to its first zero byte, as the conversions see it.
    const char* text() {
        if (!large_.empty()) return large_.c_str();
        small_[length_] = '\0';
        return small_;
    }
    /// The length of text(); a short one is measured here rather than by a call.
    std::size_t textLength() {
        const char* t = text();
        if (!large_.empty()) return std::strlen(t);
        std::size_t n = 0;
        while (t[n] != '\0') ++n;
        return n;
    }

private:
    void spill(char c) {
        if (large_.empty()) large_.assign(small_, length_);
        large_.push_back(c);
    }

    char small_[32];
    std::size_t length_ = 0;
    std::string large_;
};

}  // namespace token_scan
