// What a strict UTF-8 decoder takes for one character, for the judging
// systems' texts and the picture's alike.
#pragma once

#include <cstddef>

/// The length of the valid UTF-8 character that starts at `p`, `left` bytes
/// before the text's end, or 0 when none does: a stray continuation byte, an
/// overlong form, a surrogate, a code point past U+10FFFF or a character cut
/// short. A strict decoder refuses all of them.
inline std::size_t utf8CharacterLength(const unsigned char* p, std::size_t left) {
    const unsigned char lead = p[0];
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (left < length || p[1] < low || p[1] > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (p[i] < 0x80 || p[i] > 0xBF) return 0;
    }
    return length;
}
