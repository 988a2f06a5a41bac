#include "answer/canonical_layout.h"

#include "answer/quoted_text.h"
#include "checker/impossible_word.h"
#include "stream/canonical_int32.h"
#include "verdict/text_escape.h"

#include <cstddef>
#include <cstdio>
#include <utility>

namespace {

bool isBlank(int c) { return c == ' ' || c == '\t'; }

// What a token may hold: printable ASCII but the space. Whether the token is
// an integer is decided once it is whole, so that the refusal quotes it all.
bool isTokenByte(int c) { return c > ' ' && c < 0x7f; }

bool endsLine(int c) { return c == '\n' || c == '\r' || c == EOF; }

std::string describe(int c) {
    switch (c) {
        case EOF: return "the end of the file";
        case '\t': return "a tab (0x09)";
        case '\n': return "a line feed (0x0a)";
        case '\r': return "a carriage return (0x0d)";
        case ' ': return "a space (0x20)";
        default: break;
    }
    char text[32];
    if (isTokenByte(c)) {
        std::snprintf(text, sizeof text, "\"%c\" (0x%02x)", c, c);
    } else {
        std::snprintf(text, sizeof text, "byte %d (0x%02x)", c, c);
    }
    return text;
}

// A line that holds nothing is named for what it is, not for its line feed.
std::string describeAtLineStart(int c) { return c == '\n' ? "an empty line" : describe(c); }

std::string quoted(const std::string& start, std::int64_t length) {
    return quotedText(start, static_cast<std::uint64_t>(length));
}

class LayoutScan {
public:
    LayoutScan(InStream& in, const std::string* pointLine, std::FILE* copy)
        : in_(in), pointLine_(pointLine) {
        in_.countPlaces();
        in_.copyBlocksTo(copy);
    }
    ~LayoutScan() { in_.copyBlocksTo(nullptr); }
    LayoutScan(const LayoutScan&) = delete;
    LayoutScan& operator=(const LayoutScan&) = delete;

    std::optional<LayoutFault> run() {
        // A file with no byte at all is no answer, whatever its layout: the
        // readers refuse it as the checker does.
        if (take() == EOF) return std::nullopt;
        in_.unreadByte();
        if (!firstLine()) return fault_;
        read();
        if (*impossible_ && c_ == EOF) return std::nullopt;
        std::int64_t count = 0;
        const std::int64_t countAt = at_;
        if (!integers(1, 0, &count)) return fault_;
        if (count < 0) {
            fault(countAt, "expected a non-negative segment count, found \"" + std::to_string(count) + "\"");
            return fault_;
        }
        count_ = count;
        std::int64_t segment[4];
        for (std::int64_t s = 1; s <= count; ++s) {
            read();
            if (!integers(4, s, segment)) return fault_;
        }
        if (read() != EOF) {
            fault(at_, "expected the end of the file after " + std::to_string(count) +
                         (count == 1 ? " segment" : " segments") + ", found " + describeAtLineStart(c_));
            return fault_;
        }
        return std::nullopt;
    }

private:
    // c_ is the byte last read, at offset at_ of the file (the file's length
    // at its end); the stream names the place of any offset on its line.
    int read() {
        c_ = take();
        at_ = c_ == EOF ? in_.offset() : in_.offset() - 1;
        return c_;
    }

    // The next byte of the stream, which copies each block once it is read
    // through, just before the next one takes its place.
    int take() { return in_.readByte(); }

    // The fault at offset `at`, on the line of the byte last read.
    bool fault(std::int64_t at, std::string what) {
        const StreamPlace place = in_.placeOf(at);
        fault_ = LayoutFault{place.line, place.byte, std::move(what), impossible_, pointLineRead_};
        return false;
    }

    bool firstLine() {
        read();
        if (c_ == EOF || c_ == '\n') return fault(at_, "expected the first line, found " + describeAtLineStart(c_));
        if (isBlank(c_)) return fault(at_, "expected no blank at the start of a line, found " + describe(c_));
        // Kept as far as a comparison with either claim or a quote needs.
        std::size_t keep = quotedBytes + 1;
        if (pointLine_ != nullptr && pointLine_->size() + 1 > keep) keep = pointLine_->size() + 1;
        std::string start;
        std::int64_t length = 0;
        std::int64_t spacesFrom = -1;  // where the spaces that end the line so far start; -1 for none
        while (isTokenByte(c_) || c_ == ' ') {
            if (start.size() < keep) start.push_back(static_cast<char>(c_));
            if (c_ != ' ') {
                spacesFrom = -1;
            } else if (spacesFrom < 0) {
                spacesFrom = at_;
            }
            ++length;
            read();
        }
        if (spacesFrom >= 0 && endsLine(c_)) {
            return fault(spacesFrom, "expected no blank at the end of a line, found a space (0x20)");
        }
        if (c_ == EOF || c_ == '\r') return fault(at_, "expected a line feed, found " + describe(c_));
        if (c_ != '\n') return fault(at_, "expected printable ASCII in the first line, found " + describe(c_));
        const bool whole = length == static_cast<std::int64_t>(start.size());
        if (whole && start == impossibleWord) {
            impossible_ = true;
        } else if (pointLine_ != nullptr && !(whole && start == *pointLine_)) {
            fault_ = pointLineFault(start, length, *pointLine_);
            return false;
        } else {
            impossible_ = false;
            if (whole) pointLineRead_ = start;
        }
        return true;
    }

    // What line `segment` should hold: the count's line for 0.
    std::string lineName(std::int64_t segment) const {
        if (segment == 0) return *impossible_ ? "the segment count or the end of the file" : "the segment count";
        return "segment " + std::to_string(segment) + " of " + std::to_string(count_);
    }

    // Line `segment` (0: the count's) of `n` integers, its first byte read;
    // consumes its line feed.
    bool integers(int n, std::int64_t segment, std::int64_t* values) {
        if (c_ != EOF) {
            // Nearly every line of a big answer is whole in the block and right:
            // passed in place, without a look at each byte's place in the line.
            in_.unreadByte();
            if (in_.readCanonicalLine(n, values)) return true;
            in_.readByte();
        }
        if (isBlank(c_)) return fault(at_, "expected no blank at the start of a line, found " + describe(c_));
        if (!isTokenByte(c_)) return fault(at_, "expected " + lineName(segment) + ", found " + describeAtLineStart(c_));
        for (int k = 0;;) {
            if (!integer(values[k])) return false;
            ++k;
            if (isBlank(c_)) {
                // A run of blanks is judged by what ends it: the line's end
                // makes it a blank at the end of the line.
                const std::int64_t runFrom = at_;
                const int first = c_;
                int second = EOF;
                if (isBlank(read())) {
                    second = c_;
                    while (isBlank(read())) {
                    }
                }
                if (endsLine(c_)) return fault(runFrom, "expected no blank at the end of a line, found " + describe(first));
                if (k == n) {
                    return fault(runFrom, std::string("expected a line feed after ") +
                                              (n == 1 ? "the segment count" : "four integers") + ", found " +
                                              describe(first));
                }
                if (first != ' ') return fault(runFrom, "expected one space between integers, found " + describe(first));
                if (second != EOF) return fault(runFrom + 1, "expected an integer after one space, found " + describe(second));
                if (!isTokenByte(c_)) return fault(at_, "expected an integer, found " + describe(c_));
                continue;
            }
            if (k == n) {
                if (c_ != '\n') return fault(at_, "expected a line feed, found " + describe(c_));
                return true;
            }
            if (endsLine(c_)) return fault(at_, "expected four integers on the line, found " + describe(c_));
            return fault(at_, "expected one space between integers, found " + describe(c_));
        }
    }

    // The token that starts at c_, as an integer in canonical decimal form
    // within 32 bits; leaves c_ at the byte after it.
    bool integer(std::int64_t& value) {
        char start[quotedBytes + 1];
        std::size_t kept = 0;
        std::int64_t length = 0;
        std::int64_t digits = 0;
        const std::int64_t signBytes = c_ == '-' || c_ == '+';
        bool onlyDigits = true;
        const std::int64_t from = at_;
        for (; isTokenByte(c_); read(), ++length) {
            if (kept < sizeof start) start[kept++] = static_cast<char>(c_);
            if (length < signBytes) continue;
            if (static_cast<unsigned>(c_ - '0') > 9) {
                onlyDigits = false;
            } else if (onlyDigits) {
                ++digits;
            }
        }
        return judgeInteger(from, start, static_cast<std::int64_t>(kept), length, signBytes, digits, onlyDigits, value);
    }

    // The token at offset `at`, of `length` bytes whose first
    // `shown` (at least 11, or all) are at `text`: a sign of `signBytes`, then
    // `digits` digits, and nothing else when `onlyDigits`.
    bool judgeInteger(std::int64_t at, const char* text, std::int64_t shown, std::int64_t length,
                      std::int64_t signBytes, std::int64_t digits, bool onlyDigits, std::int64_t& value) {
        const auto refuse = [&](const char* expected) {
            return fault(at, std::string("expected ") + expected + ", found " +
                                 quoted(std::string(text, static_cast<std::size_t>(shown)), length));
        };
        if (!onlyDigits || digits == 0) return refuse("an integer");
        if (text[0] == '+') return refuse("an integer without \"+\"");
        // The canonical line's own rule decides; this only names what broke it.
        const bool negative = signBytes != 0;
        const auto* first = reinterpret_cast<const unsigned char*>(text + signBytes);
        const unsigned count = static_cast<unsigned>(digits < 11 ? digits : 11);  // more change nothing
        if (!canonical_int32::formHolds(first, count, negative)) {
            if (*first != '0') return refuse("a 32-bit integer");
            return refuse(digits > 1 ? "an integer without a leading zero" : "0 without a sign");
        }
        std::int64_t magnitude = 0;
        for (std::int64_t i = 0; i < digits; ++i) magnitude = magnitude * 10 + (first[i] - '0');
        const std::int64_t signedValue = negative ? -magnitude : magnitude;
        if (!canonical_int32::inRange(signedValue)) return refuse("a 32-bit integer");
        value = signedValue;
        return true;
    }

    InStream& in_;
    const std::string* pointLine_;
    int c_ = EOF;
    std::int64_t at_ = 0;
    std::int64_t count_ = 0;
    std::optional<bool> impossible_;
    std::string pointLineRead_;
    LayoutFault fault_;
};

}  // namespace

std::string LayoutFault::message() const {
    return StreamPlace{line, byte}.text() + ": " + what;
}

std::optional<LayoutFault> findLayoutFault(InStream& in, const std::string* pointLine, std::FILE* copy) {
    return LayoutScan(in, pointLine, copy).run();
}

LayoutFault pointLineFault(const std::string& start, std::int64_t length, const std::string& pointLine) {
    LayoutFault fault;
    fault.line = 1;
    fault.byte = 1;
    fault.what = "expected the first line " + quoted(pointLine, static_cast<std::int64_t>(pointLine.size())) +
                 " or \"Impossible\", found " + quoted(start, length);
    return fault;
}
