// Long texts for the rendering tests: a piece written many times over, and a
// character of two bytes to cut around.
#pragma once

#include <string>

inline std::string times(const std::string& piece, int count) {
    std::string text;
    text.reserve(piece.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

const std::string twoByteCharacter = "\xC3\xA9";  // é
