#include "console/report_file.h"

#include "console/report_settings.h"
#include "verdict/result_codes.h"
#include "verdict/whole_file.h"

namespace {

// Windows-1251 leaves 0x98 undefined, and a parser that meets it rejects the
// whole report; a contestant's bytes can reach the message, so it must not pass.
constexpr unsigned char undefinedInWindows1251 = 0x98;

}  // namespace

void xmlSafeWrite(std::string& out, const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
        switch (*p) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                // Control bytes are not allowed in XML 1.0 text at all.
                out += static_cast<char>(*p < 32 || *p == undefinedInWindows1251 ? '.' : *p);
        }
    }
}

// The report is written as one string with a checked write: a message larger
// than the C stream's buffer goes out at once, and a failed write of it would
// never show at the close.
bool writeReport(int result, const std::string& message) {
    std::string report;
    if (appesMode) {
        report = "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"";
        report += resultRow(result).xmlWord;
        report += "\">";
        xmlSafeWrite(report, message.c_str());
        report += "</result>\n";
    } else {
        report = message.c_str();
    }
    return writeWholeFile(resultName, report);
}
