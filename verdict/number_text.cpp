#include "verdict/number_text.h"

#include <charconv>

namespace {

std::string formatted(double value, std::chars_format form, int precision) {
    // The largest double has 309 integer digits; the precision adds its own.
    std::string text(330 + static_cast<std::size_t>(precision < 0 ? 0 : precision), '\0');
    const std::to_chars_result written = std::to_chars(&text[0], &text[0] + text.size(), value, form, precision);
    text.resize(static_cast<std::size_t>(written.ptr - text.data()));
    return text;
}

}  // namespace

std::string fixedText(double value, int places) { return formatted(value, std::chars_format::fixed, places); }

std::string generalText(double value, int digits) { return formatted(value, std::chars_format::general, digits); }
