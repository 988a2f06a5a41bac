/*
 * Classifies the bytes of an answer file in one forward pass. modelAnswer takes the first line
 * through a Cursor, then a count and four integers per counted item through the same Cursor; the
 * position carries over, so the order of the reads matters. The shape starts as malformed and
 * changes only at the two successful ends, so a failed check simply returns.
 */
#include "oracle/answer_model.h"

#include <cstdint>
#include <optional>

namespace {

bool isBlank(unsigned char c) { return c == 9 || c == 10 || c == 13 || c == 32; }

class Cursor {
public:
    explicit Cursor(const std::string& bytes) : bytes_(bytes) {}

    // The text excludes its line end. For "5\r\n1" the CR ends the text and the LF is skipped
    // below, so the next read starts at the 1.
    std::string line() {
        std::size_t start = pos_;
        while (pos_ < bytes_.size() && !endsLine(at(pos_))) ++pos_;
        std::string text = bytes_.substr(start, pos_ - start);
        if (pos_ < bytes_.size()) ++pos_;
        // One more line end directly after: LF, CR LF, 26 or 255.
        if (pos_ < bytes_.size()) {
            unsigned char c = at(pos_);
            if (c == 10 || c == 26 || c == 255) ++pos_;
            else if (c == 13 && pos_ + 1 < bytes_.size() && at(pos_ + 1) == 10) pos_ += 2;
        }
        return text;
    }

    // The next integer if it is in canonical form within 32 bits.
    std::optional<std::int64_t> integer() {
        while (pos_ < bytes_.size() && isBlank(at(pos_))) ++pos_;
        if (pos_ >= bytes_.size() || at(pos_) == 26 || at(pos_) == 255) return std::nullopt;
        // This byte is neither blank nor an end mark, so the token has at least one byte. A 26
        // further on stays in the token and fails the digit check.
        std::size_t start = pos_++;
        while (pos_ < bytes_.size() && !isBlank(at(pos_)) && at(pos_) != 255) ++pos_;
        std::string token = bytes_.substr(start, pos_ - start);
        return canonical(token);  // a zero byte in it is no digit
    }

private:
    static bool endsLine(unsigned char c) { return c == 10 || c == 13 || c == 26 || c == 255; }
    unsigned char at(std::size_t i) const { return static_cast<unsigned char>(bytes_[i]); }

    static std::optional<std::int64_t> canonical(const std::string& text) {
        bool negative = text[0] == '-';
        const std::string digits = text.substr(negative ? 1 : 0);
        std::size_t length = digits.size();
        // Ten digits are enough for 2147483648, and the cap keeps value far inside 64 bits.
        if (length == 0 || length > 10) return std::nullopt;
        // "0" passes, while "007" and "-0" do not.
        if (digits[0] == '0' && (length > 1 || negative)) return std::nullopt;
        std::int64_t value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        if (negative) value = -value;
        // Checked after the sign is applied, so -2147483648 passes and 2147483648 does not.
        if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        return value;
    }

    // Held by reference: the string must outlive the cursor.
    const std::string& bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

std::string firstLineOf(const std::string& bytes) { return Cursor(bytes).line(); }

AnswerModel modelAnswer(const std::string& bytes) {
    AnswerModel model;
    Cursor cursor(bytes);
    model.firstLine = cursor.line();
    // A byte order mark at the start is the jury's editor's, which no
    // contestant repeats: the checker refuses the answer for it.
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return model;
    if (model.firstLine == "Impossible") {
        model.shape = AnswerModel::impossible;
        return model;
    }
    std::optional<std::int64_t> count = cursor.integer();
    if (!count || *count < 0) return model;
    // The product is 64-bit: a count of 2147483647 gives 8589934588. The first missing number ends
    // the loop.
    for (std::int64_t i = 0; i < 4 * *count; ++i) {
        if (!cursor.integer()) return model;
    }
    model.shape = AnswerModel::wellFormed;
    return model;
}
