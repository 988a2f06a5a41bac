#include "answer/unrepeated_bytes.h"

namespace {

std::string hexByte(unsigned char byte) {
    constexpr char hex[] = "0123456789ABCDEF";
    return std::string("0x") + hex[byte >> 4] + hex[byte & 0xF];
}

}  // namespace

std::optional<UnrepeatedBytes> findUnrepeatedBytes(const std::string& line, bool whole) {
    std::size_t lastKept = line.size();  // past the last byte that is no space
    while (lastKept > 0 && line[lastKept - 1] == ' ') --lastKept;
    std::size_t firstOther = 0;  // the first byte that is neither a space nor a tab
    while (firstOther < line.size() && (line[firstOther] == ' ' || line[firstOther] == '\t')) ++firstOther;
    if (whole && !line.empty() && firstOther == line.size()) return UnrepeatedBytes{1, "is only blanks"};
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        const auto at = static_cast<std::int64_t>(i) + 1;
        if (byte == '\t') return UnrepeatedBytes{at, "holds a tab"};
        // Bytes 0, 26, line feeds and carriage returns never stand inside a
        // first line that is read at all.
        if (byte < 0x20 || byte == 0x7F) return UnrepeatedBytes{at, "holds the control byte " + hexByte(byte)};
    }
    if (whole && lastKept != line.size()) {
        return UnrepeatedBytes{static_cast<std::int64_t>(lastKept) + 1,
                               line.size() - lastKept == 1 ? "ends in a blank" : "ends in blanks"};
    }
    return std::nullopt;
}
