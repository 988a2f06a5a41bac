// The validator's report: a reason or a warning quotes bytes of the jury's
// files, and is written as the contracts write their text, escaped and cut to
// a line that a page of the first 2,000 bytes shows whole.
#include "answer/answer_report.h"
#include "tests/support/repeated_text.h"

#include <gtest/gtest.h>

namespace {

AnswerReport invalidFor(const std::string& reason) {
    AnswerReport report;
    report.reason = reason;
    return report;
}

TEST(AnswerReport, ReasonEscapedAsTheContractsText) {
    EXPECT_EQ(formatReport(invalidFor("line\nend, byte 26 \x1a, a \\x80 and " + twoByteCharacter + "\xff")),
              "answer: invalid\nreason: line\\x0Aend, byte 26 \\x1A, a \\\\x80 and " + twoByteCharacter + "\\xFF\n");
}

TEST(AnswerReport, LongReasonCutToTwoThousandBytes) {
    const std::string line = formatReport(invalidFor(std::string(5000, 'x'))).substr(16);
    EXPECT_EQ(line, "reason: " + std::string(1970, 'x') + "\xE2\x80\xA6 [3030 more bytes]\n");
    EXPECT_EQ(line.size(), 2000u);
    // Cut between characters, never inside one.
    AnswerReport report = invalidFor(times(twoByteCharacter, 3000));
    report.warning = times(twoByteCharacter, 3000);
    const std::string text = formatReport(report);
    const std::size_t warningAt = text.find("warning: ");
    EXPECT_EQ(text.substr(16, warningAt - 16),
              "reason: " + times(twoByteCharacter, 985) + "\xE2\x80\xA6 [4030 more bytes]\n");
    EXPECT_EQ(text.size() - warningAt, 1999u);
}

}  // namespace
