#include "verdict/text_escape.h"

#include "verdict/utf8_character.h"

namespace {

// C0, DEL and C1: a terminal may act on any of them (ESC, BEL, CSI).
bool isControlCharacter(const unsigned char* p, std::size_t length) {
    if (length == 1) return p[0] < 0x20 || p[0] == 0x7F;
    return length == 2 && p[0] == 0xC2 && p[1] <= 0x9F;
}

void appendEscape(unsigned char byte, std::string& out) {
    constexpr char hex[] = "0123456789ABCDEF";
    out += "\\x";
    out += hex[byte >> 4];
    out += hex[byte & 0xF];
}

// Renders one character kept whole, or one byte escaped; returns the bytes of
// the text it took.
std::size_t renderNext(const unsigned char* p, std::size_t left, TextForm form, std::string& out) {
    std::size_t length = 1;
    bool kept = false;
    if (form == TextForm::printableAscii) {
        kept = p[0] >= 0x20 && p[0] <= 0x7E;
    } else {
        length = utf8CharacterLength(p, left);
        kept = length > 0 && !isControlCharacter(p, length);
        if (!kept) length = 1;
    }
    if (kept && p[0] == '\\') {
        // Written as it is, a contestant's "\x80" would read as the escape of byte 0x80.
        out += "\\\\";
    } else if (kept) {
        out.append(reinterpret_cast<const char*>(p), length);
    } else {
        appendEscape(p[0], out);
    }
    return length;
}

}  // namespace

std::string escapeText(const std::string& text, TextForm form) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) at += renderNext(bytes + at, text.size() - at, form, out);
    return out;
}

std::string boundedText(const std::string& text, std::size_t limit, TextForm form) {
    const std::string markStart = form == TextForm::utf8 ? "\xE2\x80\xA6 [" : "... [";
    const std::string markEnd = " more bytes]";
    // Room for the mark with the largest count it can hold.
    const std::size_t markRoom = markStart.size() + std::to_string(text.size()).size() + markEnd.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::string out;
    std::size_t at = 0;
    std::size_t cutAt = 0, cutLength = 0;  // the last boundary that leaves room for the mark
    // Stops once the text is known not to fit: a line of megabytes costs no more than the limit.
    while (at < text.size() && out.size() <= limit) {
        at += renderNext(bytes + at, text.size() - at, form, out);
        if (out.size() + markRoom <= limit) {
            cutAt = at;
            cutLength = out.size();
        }
    }
    if (at == text.size() && out.size() <= limit) return out;
    out.resize(cutLength);
    return out + markStart + std::to_string(text.size() - cutAt) + markEnd;
}
