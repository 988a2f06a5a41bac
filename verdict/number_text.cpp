#include "verdict/number_text.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

std::string formatted(double value, std::chars_format form, int precision) {
    // The largest double has 309 integer digits; the precision adds its own.
    std::string text(330 + static_cast<std::size_t>(precision < 0 ? 0 : precision), '\0');
    const std::to_chars_result written = std::to_chars(&text[0], &text[0] + text.size(), value, form, precision);
    text.resize(static_cast<std::size_t>(written.ptr - text.data()));
    return text;
}

__extension__ using Wide = unsigned __int128;

std::string decimal(Wide n) {
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n != 0);
    return std::string(digits.rbegin(), digits.rend());
}

// The digits of m·2^e for e ≥ 0, an integer of up to 309 digits.
std::string decimalOfShifted(std::uint64_t m, int e) {
    std::vector<std::uint32_t> limbs(static_cast<std::size_t>(e / 32 + 3), 0);  // little end first
    const int word = e / 32, bit = e % 32;
    const Wide shifted = static_cast<Wide>(m) << bit;
    for (int k = 0; k < 3; ++k) limbs[static_cast<std::size_t>(word + k)] = static_cast<std::uint32_t>(shifted >> (32 * k));
    std::string digits;
    while (limbs.size() > 1 || limbs[0] != 0) {
        std::uint64_t rest = 0;
        for (std::size_t k = limbs.size(); k-- > 0;) {
            const std::uint64_t part = (rest << 32) | limbs[k];
            limbs[k] = static_cast<std::uint32_t>(part / 1000000000);
            rest = part % 1000000000;
        }
        while (limbs.size() > 1 && limbs.back() == 0) limbs.pop_back();
        const bool last = limbs.size() == 1 && limbs[0] == 0;
        for (int d = 0; d < 9 && (!last || rest != 0); ++d) {
            digits.push_back(static_cast<char>('0' + rest % 10));
            rest /= 10;
        }
    }
    return std::string(digits.rbegin(), digits.rend());
}

}  // namespace

// The exact value rounded half to even, worked out in integers: the standard
// conversion would do as well, but its tables of powers are pages that every
// run of the checker would then fault in for its one distance line.
std::string fixedText(double value, int places) {
    if (!(value - value == 0) || places < 0 || places > 17) return formatted(value, std::chars_format::fixed, places);
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const std::string sign = bits >> 63 ? "-" : "";
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t m = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
    const int e = biased == 0 ? -1074 : biased - 1075;  // value = ±m·2^e
    if (e >= 0) return sign + decimalOfShifted(m, e) + (places > 0 ? "." + std::string(static_cast<std::size_t>(places), '0') : "");

    Wide scale = 1;
    for (int k = 0; k < places; ++k) scale *= 10;
    const Wide scaled = static_cast<Wide>(m) * scale;  // below 2^110
    const int k = -e;
    Wide units = 0;
    if (k < 128) {
        units = scaled >> k;
        const Wide rest = scaled & ((Wide{1} << k) - 1);
        const Wide half = Wide{1} << (k - 1);
        if (rest > half || (rest == half && (units & 1) != 0)) ++units;
    }  // else: below 2^110 / 2^128, under half a unit
    std::string digits = decimal(units);
    if (digits.size() < static_cast<std::size_t>(places) + 1) {
        digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
    }
    if (places > 0) digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
    return sign + digits;
}

std::string generalText(double value, int digits) { return formatted(value, std::chars_format::general, digits); }
