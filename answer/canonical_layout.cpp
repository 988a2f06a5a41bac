#include "answer/canonical_layout.h"

#include "verdict/text_escape.h"

#include <cstddef>
#include <cstdio>
#include <utility>

namespace {

// What a refusal quotes of a first line or a token: enough to recognise it,
// never a whole generated line of megabytes.
constexpr std::size_t quotedBytes = 40;
constexpr std::int64_t int32Bound = 2147483648;  // the magnitude of the smallest 32-bit integer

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

// `start` holds the first bytes of a text of `length` bytes, at least as many
// as are quoted.
std::string quoted(const std::string& start, std::int64_t length) {
    const bool cut = length > static_cast<std::int64_t>(quotedBytes);
    return "\"" + escapeText(cut ? start.substr(0, quotedBytes) : start, TextForm::printableAscii) + (cut ? "..." : "") +
           "\"";
}

LayoutFault pointLineFault(const std::string& start, std::int64_t length, const std::string& pointLine) {
    LayoutFault fault;
    fault.line = 1;
    fault.byte = 1;
    fault.what = "expected the first line " + quoted(pointLine, static_cast<std::int64_t>(pointLine.size())) +
                 " or \"Impossible\", found " + quoted(start, length);
    return fault;
}

class LayoutScan {
public:
    LayoutScan(InStream& in, const std::string* pointLine) : in_(in), pointLine_(pointLine) {}

    std::optional<LayoutFault> run() {
        if (!firstLine()) return fault_;
        read();
        if (*impossible_ && c_ == EOF) return std::nullopt;
        std::int64_t count = 0;
        const std::int64_t countLine = line_;
        if (!integers(1, 0, &count)) return fault_;
        if (count < 0) {
            line_ = countLine;
            fault(1, "expected a non-negative segment count, found \"" + std::to_string(count) + "\"");
            return fault_;
        }
        count_ = count;
        std::int64_t segment[4];
        for (std::int64_t s = 1; s <= count; ++s) {
            read();
            if (!integers(4, s, segment)) return fault_;
        }
        if (read() != EOF) {
            fault(1, "expected the end of the file after " + std::to_string(count) +
                         (count == 1 ? " segment" : " segments") + ", found " + describeAtLineStart(c_));
            return fault_;
        }
        return std::nullopt;
    }

private:
    // c_ is the byte last read, at byte_ of line_ (one past the line's last
    // byte when it is the end of the file).
    int read() {
        c_ = in_.readByte();
        ++byte_;
        return c_;
    }

    void nextLine() {
        ++line_;
        byte_ = 0;
    }

    bool fault(std::int64_t byte, std::string what) {
        fault_ = LayoutFault{line_, byte, std::move(what), impossible_};
        return false;
    }

    bool firstLine() {
        read();
        if (c_ == EOF || c_ == '\n') return fault(1, "expected the first line, found " + describeAtLineStart(c_));
        if (isBlank(c_)) return fault(1, "expected no blank at the start of a line, found " + describe(c_));
        // Kept as far as a comparison with either claim or a quote needs.
        std::size_t keep = quotedBytes + 1;
        if (pointLine_ != nullptr && pointLine_->size() + 1 > keep) keep = pointLine_->size() + 1;
        std::string start;
        std::int64_t length = 0;
        std::int64_t spacesFrom = 0;  // where the spaces that end the line so far start; 0 for none
        while (isTokenByte(c_) || c_ == ' ') {
            if (start.size() < keep) start.push_back(static_cast<char>(c_));
            if (c_ != ' ') {
                spacesFrom = 0;
            } else if (spacesFrom == 0) {
                spacesFrom = byte_;
            }
            ++length;
            read();
        }
        if (spacesFrom != 0 && endsLine(c_)) {
            return fault(spacesFrom, "expected no blank at the end of a line, found a space (0x20)");
        }
        if (c_ == EOF || c_ == '\r') return fault(byte_, "expected a line feed, found " + describe(c_));
        if (c_ != '\n') return fault(byte_, "expected printable ASCII in the first line, found " + describe(c_));
        const bool whole = length == static_cast<std::int64_t>(start.size());
        if (whole && start == "Impossible") {
            impossible_ = true;
        } else if (pointLine_ != nullptr && !(whole && start == *pointLine_)) {
            fault_ = pointLineFault(start, length, *pointLine_);
            return false;
        } else {
            impossible_ = false;
        }
        nextLine();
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
        if (isBlank(c_)) return fault(byte_, "expected no blank at the start of a line, found " + describe(c_));
        if (!isTokenByte(c_)) return fault(byte_, "expected " + lineName(segment) + ", found " + describeAtLineStart(c_));
        for (int k = 0;;) {
            if (!integer(values[k])) return false;
            ++k;
            if (isBlank(c_)) {
                // A run of blanks is judged by what ends it: the line's end
                // makes it a blank at the end of the line.
                const std::int64_t runFrom = byte_;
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
                if (!isTokenByte(c_)) return fault(byte_, "expected an integer, found " + describe(c_));
                continue;
            }
            if (k == n) {
                if (c_ != '\n') return fault(byte_, "expected a line feed, found " + describe(c_));
                nextLine();
                return true;
            }
            if (endsLine(c_)) return fault(byte_, "expected four integers on the line, found " + describe(c_));
            return fault(byte_, "expected one space between integers, found " + describe(c_));
        }
    }

    // The token that starts at c_, as an integer in canonical decimal form
    // within 32 bits; leaves c_ at the byte after it.
    bool integer(std::int64_t& value) {
        const std::int64_t from = byte_;
        char start[quotedBytes + 1];
        std::size_t kept = 0;
        std::int64_t length = 0;
        const int sign = c_ == '-' || c_ == '+' ? c_ : 0;
        int firstDigit = 0;
        std::int64_t digits = 0;
        bool onlyDigits = true;
        std::int64_t magnitude = 0;  // held at the first value past any 32-bit one
        for (; isTokenByte(c_); read(), ++length) {
            if (kept < sizeof start) start[kept++] = static_cast<char>(c_);
            if (length == 0 && sign != 0) continue;
            const unsigned digit = static_cast<unsigned>(c_ - '0');
            if (digit > 9) {
                onlyDigits = false;
                continue;
            }
            if (digits++ == 0) firstDigit = c_;
            if (magnitude <= int32Bound) magnitude = magnitude * 10 + digit;
        }
        const auto refuse = [&](const char* expected) {
            return fault(from, std::string("expected ") + expected + ", found " + quoted(std::string(start, kept), length));
        };
        if (!onlyDigits || digits == 0) return refuse("an integer");
        if (sign == '+') return refuse("an integer without \"+\"");
        if (firstDigit == '0' && digits > 1) return refuse("an integer without a leading zero");
        if (sign == '-' && magnitude == 0) return refuse("0 without a sign");
        if (magnitude > int32Bound - (sign == '-' ? 0 : 1)) return refuse("a 32-bit integer");
        value = sign == '-' ? -magnitude : magnitude;
        return true;
    }

    InStream& in_;
    const std::string* pointLine_;
    int c_ = EOF;
    std::int64_t line_ = 1;
    std::int64_t byte_ = 0;
    std::int64_t count_ = 0;
    std::optional<bool> impossible_;
    LayoutFault fault_;
};

}  // namespace

std::string LayoutFault::message() const {
    return "line " + std::to_string(line) + ", byte " + std::to_string(byte) + ": " + what;
}

std::optional<LayoutFault> findLayoutFault(InStream& in, const std::string* pointLine) {
    return LayoutScan(in, pointLine).run();
}

LayoutFault pointLineFault(const std::string& firstLine, const std::string& pointLine) {
    return pointLineFault(firstLine, static_cast<std::int64_t>(firstLine.size()), pointLine);
}
