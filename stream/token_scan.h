// Private to the stream module: the one way a token is taken from a stream's
// buffer, and the start of it that a message may quote, so that a token of
// any length is read in the memory of one block and of that start.
#pragma once

#include "stream/buffer_access.h"
#include "stream/in_stream.h"
#include "stream/scan_kernels.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace token_scan {

/// Hands the bytes of the token that starts at the stream's next byte to
/// `sink` in runs, the byte that ends it left unread (blanks, 255, the end).
/// The first byte is taken whatever it is: the caller has seen that it is no
/// end, and byte 26 ends a token only as its first byte.
template <typename Sink>
void scanToken(InStream& in, Sink&& sink) {
    const unsigned char first = static_cast<unsigned char>(in.readByte());
    sink(&first, 1);
    using Access = stream_detail::BufferAccess;
    const unsigned char*& next = Access::next(in);
    do {
        const unsigned char* stop = scan_kernels::tokenEnd(next, Access::end(in));
        if (stop != next) sink(next, static_cast<std::size_t>(stop - next));
        next = stop;
        if (stop != Access::end(in)) return;
    } while (Access::refill(in));
}

/// The start of a token, up to quotedTokenBytes, and the count of its bytes.
class Quote {
public:
    /// A quote of a token of `in`, whose message may yet be named after the
    /// file, as the verdict routine names a jury's: it keeps room for that.
    explicit Quote(const InStream& in) : nameRoom_(in.fileName.size() + fileNameWords) {}

    void take(const unsigned char* bytes, std::size_t count) {
        length_ += count;
        const std::size_t room = quotedTokenBytes - held_.size();
        const std::size_t taken = count < room ? count : room;
        // Grown by doubling, the string would take up to twice the bound, and
        // its old buffer beside the new one; past a small start it takes the
        // bound, the message's own words and the file's name at once, so that
        // the message is never moved again on its way out.
        if (held_.size() + taken > held_.capacity() && held_.size() + taken > startBytes) {
            held_.reserve(quotedTokenBytes + messageBytes + nameRoom_);
        }
        held_.append(reinterpret_cast<const char*>(bytes), taken);
        assert(held_.size() <= quotedTokenBytes);
    }
    const std::string& held() const { return held_; }
    /// True when bytes of the token lie past those held.
    bool cut() const { return length_ != held_.size(); }

    /// "Expected <expected>, but "<token>" found", the token shown up to its
    /// first zero byte, and a cut one marked "… [N more bytes]", N counting
    /// the bytes past those held. Built in the held bytes' own memory, which
    /// it takes: nothing else of the size of the token is made, and the
    /// file's name still fits after it.
    [[gnu::cold]] std::string message(const char* expected) {
        const std::uint64_t more = length_ - held_.size();
        std::string text = std::move(held_);
        text.resize(std::strlen(text.c_str()));
        text.insert(0, std::string("Expected ") + expected + ", but \"");
        if (more != 0) text += "\xE2\x80\xA6 [" + std::to_string(more) + " more bytes]";
        text += "\" found";
        assert(length_ <= startBytes || text.size() + nameRoom_ <= text.capacity());
        return text;
    }

private:
    static constexpr std::size_t startBytes = 1 << 16;
    // "Expected integer, but \"", the mark of a cut and "\" found", with room to spare.
    static constexpr std::size_t messageBytes = 128;
    // " (" and ")" around the name.
    static constexpr std::size_t fileNameWords = 3;

private:
    std::string held_;
    std::uint64_t length_ = 0;
    std::size_t nameRoom_;
};

}  // namespace token_scan
