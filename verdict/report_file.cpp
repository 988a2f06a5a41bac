#include "verdict/report_file.h"

#include "harness/globals.h"

#include <cstdio>

namespace {

// Windows-1251 leaves 0x98 undefined, and a parser that meets it rejects the
// whole report; a contestant's bytes can reach the message, so it must not pass.
constexpr unsigned char undefinedInWindows1251 = 0x98;

}  // namespace

void InStream::xmlSafeWrite(std::FILE* out, const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
        switch (*p) {
            case '&': std::fputs("&amp;", out); break;
            case '<': std::fputs("&lt;", out); break;
            case '>': std::fputs("&gt;", out); break;
            case '"': std::fputs("&quot;", out); break;
            default:
                // Control bytes are not allowed in XML 1.0 text at all.
                std::fputc(*p < 32 || *p == undefinedInWindows1251 ? '.' : *p, out);
        }
    }
}

bool writeReport(int result, const std::string& message) {
    std::FILE* out = std::fopen(resultName.c_str(), "w");
    if (out == nullptr) return false;
    if (appesMode) {
        std::fputs("<?xml version=\"1.0\" encoding=\"windows-1251\"?>", out);
        std::fprintf(out, "<result outcome = \"%s\">", outcomes[result].c_str());
        InStream::xmlSafeWrite(out, message.c_str());
        std::fputs("</result>\n", out);
    } else {
        std::fputs(message.c_str(), out);
    }
    return std::fclose(out) == 0;
}
