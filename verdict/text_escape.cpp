#include "verdict/text_escape.h"

#include "verdict/utf8_character.h"

namespace {

// C0, DEL and C1: a terminal may act on any of them (ESC, BEL, CSI).
bool isControlCharacter(const unsigned char* p, std::size_t length) {
    if (length == 1) return p[0] < 0x20 || p[0] == 0x7F;
    return length == 2 && p[0] == 0xC2 && p[1] <= 0x9F;
}

// U+202A to U+202E and U+2066 to U+2069, which make a reader's screen show
// the text after them in another order than its bytes: a contestant's line
// could make the jury read another verdict than the one told.
bool isDirectionOverride(const unsigned char* p, std::size_t length) {
    if (length != 3 || p[0] != 0xE2) return false;
    return (p[1] == 0x80 && p[2] >= 0xAA && p[2] <= 0xAE) || (p[1] == 0x81 && p[2] >= 0xA6 && p[2] <= 0xA9);
}

// U+FFFE and U+FFFF: XML 1.0 has no room for them.
bool isXmlNoncharacter(const unsigned char* p, std::size_t length) {
    return length == 3 && p[0] == 0xEF && p[1] == 0xBF && p[2] >= 0xBE;
}

// The one rule of what is printable: the length of the character at `p` that
// the form keeps as it is, or 0 when the byte there is written as \xNN.
std::size_t keptLength(const unsigned char* p, std::size_t left, TextForm form) {
    if (form == TextForm::printableAscii) return p[0] >= 0x20 && p[0] <= 0x7E ? 1 : 0;
    const std::size_t length = utf8CharacterLength(p, left);
    if (form == TextForm::asRead) return length > 0 ? length : 1;
    if (length == 0 || isControlCharacter(p, length) || isDirectionOverride(p, length)) return 0;
    if (form == TextForm::picture && isXmlNoncharacter(p, length)) return 0;
    return length;
}

void appendEscape(unsigned char byte, std::string& out) {
    constexpr char hex[] = "0123456789ABCDEF";
    out += "\\x";
    out += hex[byte >> 4];
    out += hex[byte & 0xF];
}

// Renders one character kept whole, or one byte escaped; returns the bytes of
// the text it took.
[[gnu::cold]] std::size_t renderNext(const unsigned char* p, std::size_t left, TextForm form, std::string& out) {
    const std::size_t length = keptLength(p, left, form);
    if (length == 0) {
        appendEscape(p[0], out);
        return 1;
    }
    if (p[0] == '\\' && form != TextForm::asRead) {
        // Written as it is, a contestant's "\x80" would read as the escape of byte 0x80.
        out += "\\\\";
    } else {
        out.append(reinterpret_cast<const char*>(p), length);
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

TextCut cutText(const std::string& text, std::uint64_t length, TextForm form, double limit, double markRoom,
                const PieceWeight& weight) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    TextCut cut;
    std::string piece;
    double weighed = 0;
    std::size_t at = 0;
    std::size_t cutLength = 0;  // of `shown` at the last boundary that leaves room for the mark
    // Stops once the text is known not to fit: a line of megabytes costs no more than the limit.
    while (at < text.size() && weighed <= limit) {
        piece.clear();
        at += renderNext(bytes + at, text.size() - at, form, piece);
        cut.shown += piece;
        weighed += weight.of(piece, weight.scale);
        if (weighed + markRoom <= limit) {
            cut.taken = at;
            cut.weight = weighed;
            cutLength = cut.shown.size();
        }
    }
    if (at == text.size() && length <= text.size() && weighed <= limit) {
        cut.taken = at;
        cut.weight = weighed;
        return cut;
    }
    cut.shown.resize(cutLength);
    cut.whole = false;
    return cut;
}

std::string boundedText(const std::string& text, std::uint64_t length, std::size_t limit, TextForm form) {
    const std::string markStart = form == TextForm::printableAscii ? "... [" : "\xE2\x80\xA6 [";
    const std::string markEnd = " more bytes]";
    // Room for the mark with the largest count it can hold.
    const std::size_t markRoom = markStart.size() + std::to_string(length).size() + markEnd.size();
    const TextCut cut = cutText(text, length, form, static_cast<double>(limit), static_cast<double>(markRoom),
                                {[](const std::string& piece, double) { return static_cast<double>(piece.size()); }, 0});
    if (cut.whole) return cut.shown;
    return cut.shown + markStart + std::to_string(length - cut.taken) + markEnd;
}

std::string boundedText(const std::string& text, std::size_t limit, TextForm form) {
    return boundedText(text, text.size(), limit, form);
}
