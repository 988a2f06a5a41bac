/*
 * Appends text to out byte by byte up to its terminating zero, escaping markup characters as
 * entities.
 */
#include "verdict/xml_escape.h"

void xmlSafeWrite(std::string& out, const char* text, XmlEncoding encoding) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
        switch (*p) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: {
                // Only windows1251 replaces 0x98: in UTF-8 it can be a continuation byte.
                const bool undefined = encoding == XmlEncoding::windows1251 && *p == 0x98;
                out += static_cast<char>(*p < 32 || undefined ? '.' : *p);
            }
        }
    }
}
