// The XML escape of the text that leaves the program in a report or a
// picture: apart from the other escapes, as the contracts that write no XML
// (and their single files) need none of it.
#pragma once

#include <string>

/// Where XML text is to be read: a report in windows-1251, or a picture in UTF-8.
enum class XmlEncoding { windows1251, utf8 };

/// The text, up to its first zero byte, as XML character data or an attribute
/// value: "&", "<", ">" and '"' as entities, and each byte that XML 1.0 cannot
/// hold (1 to 31) as a full stop; in windows-1251, which leaves 0x98
/// undefined and whose parsers reject a report that holds it, 0x98 too.
[[gnu::cold]] void xmlSafeWrite(std::string& out, const char* text, XmlEncoding encoding);
