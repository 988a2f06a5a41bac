// The XML report must be readable by a standard parser whatever bytes the
// contestant managed to put into the message.
#include "oracle/temp_dir.h"

#include "console/report_file.h"
#include "console/report_settings.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

// What a parser got out of one report; when parsing fails, parsed stays false and both strings
// stay empty.
struct ParsedReport {
    bool parsed = false;
    std::string outcome;
    std::string textUtf8;
};

ParsedReport parse(const std::string& bytes) {
    ParsedReport report;
    // The flags forbid network access and silence the parser's own messages, so a report that is
    // refused on purpose leaves no noise in the test output.
    xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "report.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) return report;
    report.parsed = true;
    xmlNodePtr root = xmlDocGetRootElement(doc);
    xmlChar* outcome = xmlGetProp(root, reinterpret_cast<const xmlChar*>("outcome"));
    xmlChar* text = xmlNodeGetContent(root);
    report.outcome = reinterpret_cast<const char*>(outcome);
    // libxml2 hands out text as UTF-8 whatever encoding the document declares, so comparisons with
    // this field need UTF-8 bytes.
    report.textUtf8 = reinterpret_cast<const char*>(text);
    // Both strings are copies that the caller owns, apart from the document, so each is freed by
    // itself after its bytes went into the report.
    xmlFree(outcome);
    xmlFree(text);
    xmlFreeDoc(doc);
    return report;
}

// Points the global resultName at a temporary folder for one write and resets both globals
// afterwards, so that no later test inherits them. The file is read while the folder object still
// lives.
std::string writtenReport(int result, const std::string& message) {
    TempDir dir;
    resultName = dir.pathOf("report.xml");
    appesMode = true;
    std::string why;
    EXPECT_TRUE(writeReport(result, message, why));
    resultName.clear();
    appesMode = false;
    return dir.read("report.xml");
}

TEST(XmlReport, ParsesWithEveryByteInTheMessage) {
    std::string message;
    // Starts at 1 because a zero byte would end the message as a C string.
    for (int byte = 1; byte <= 255; ++byte) message.push_back(static_cast<char>(byte));
    ParsedReport report = parse(writtenReport(1, message));
    ASSERT_TRUE(report.parsed);
    EXPECT_EQ(report.outcome, "wrong-answer");
    // Cyrillic capital A (0xC0 in windows-1251) arrives as U+0410.
    EXPECT_NE(report.textUtf8.find("\xD0\x90"), std::string::npos);
}

TEST(XmlReport, ParserRefusesTheUndefinedByteLeftRaw) {
    // The reason the report replaces it: written as it is, the whole report is lost.
    const std::string raw = "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"fail\">\x98</result>\n";
    EXPECT_FALSE(parse(raw).parsed);
    EXPECT_TRUE(parse(writtenReport(3, "\x98")).parsed);
}

TEST(XmlReport, OutcomeWordForEachFinalCode) {
    const char* words[] = {"accepted", "wrong-answer", "presentation-error", "fail"};
    for (int result = 0; result <= 3; ++result) {
        // The comparison is byte for byte, so the blanks around the equals sign and the final line
        // feed count too; result 2, for example, must give "presentation-error".
        EXPECT_EQ(writtenReport(result, "m"), std::string("<?xml version=\"1.0\" encoding=\"windows-1251\"?>") +
                                                  "<result outcome = \"" + words[result] + "\">m</result>\n");
    }
}

}  // namespace
