#include "console/report_file.h"

#include "console/report_settings.h"
#include "verdict/result_codes.h"
#include "verdict/text_escape.h"
#include "verdict/whole_file.h"
#include "verdict/xml_escape.h"

// The report is written as one string with a checked write: a message larger
// than the C stream's buffer goes out at once, and a failed write of it would
// never show at the close.
bool writeReport(int result, const std::string& message, std::string& why) {
    std::string report;
    if (appesMode) {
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
