#include "console/report_file.h"

#include "console/report_settings.h"
#include "verdict/result_codes.h"
#include "verdict/text_escape.h"
#include "verdict/whole_file.h"
#include "verdict/xml_escape.h"

// The report is written as one string with a checked write: a message larger
// than the C stream's buffer goes out at once, and a failed write of it would
// never show at the close.
// A plain report is the message up to its first zero byte: written as it
// stands when it holds none, so that a quote of 16 MiB is not copied for it.
bool writeReport(int result, const std::string& message, std::string& why) {
    if (!appesMode && message.find('\0') == std::string::npos) {
        return writeWholeFile(resultName, message, FailedWrite::leaveNone, why);
    }
    std::string report;
    if (appesMode) {
        // The escaped message is held beside the message: room for all of it
        // at once, so that a long one does not grow by doubling, with the old
        // buffer beside the new at each step. Only an escape needs more.
        report.reserve(message.size() + 128);
        report = "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"";
        report += resultRow(result).xmlWord;
        report += "\">";
        xmlSafeWrite(report, message.c_str(), XmlEncoding::windows1251);
        report += "</result>\n";
    } else {
        report = message.c_str();
    }
    return writeWholeFile(resultName, report, FailedWrite::leaveNone, why);
}
