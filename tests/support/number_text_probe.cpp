// The conversions of reals from and to text, one per line of standard input,
// so that a build for another platform can be held to glibc's over millions of
// values by the tests that run it:
//   "r HEX"           the bits of the double read from the text of those bytes
//                     (two hex digits each), or "refused"
//   "f PLACES BITS"   the double of those bits (16 hex digits) with PLACES decimals
//   "g DIGITS BITS"   the same with DIGITS significant digits
#include "platform/system_calls.h"
#include "stream/real_text.h"
#include "verdict/number_text.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

double fromBits(const char* hex) {
    const std::uint64_t bits = std::strtoull(hex, nullptr, 16);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string answer(const std::string& line) {
    if (line.size() < 2) return "bad line";
    const char* rest = line.c_str() + 2;
    if (line[0] == 'r') {
        std::string text;
        for (std::size_t at = 2; at + 1 < line.size(); at += 2) {
            text += static_cast<char>(std::strtoul(line.substr(at, 2).c_str(), nullptr, 16));
        }
        double value = 0;
        if (!realFromText(text.c_str(), value)) return "refused";
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        char hex[20];
        std::snprintf(hex, sizeof hex, "%016" PRIx64, bits);
        return hex;
    }
    char* bits = nullptr;
    const int precision = static_cast<int>(std::strtol(rest, &bits, 10));
    if (line[0] == 'f') return fixedText(fromBits(bits), precision);
    if (line[0] == 'g') return generalText(fromBits(bits), precision);
    return "bad line";
}

}  // namespace

int main() {
    useBinaryStandardStreams();
    std::string input;
    char block[1 << 16];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, stdin)) > 0;) input.append(block, got);
    std::string output;
    for (std::size_t from = 0; from < input.size();) {
        std::size_t to = input.find('\n', from);
        if (to == std::string::npos) to = input.size();
        output += answer(input.substr(from, to - from));
        output += '\n';
        from = to + 1;
    }
    std::fwrite(output.data(), 1, output.size(), stdout);
    return 0;
}
