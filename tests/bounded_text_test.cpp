// The one way the contracts cut their verdict line: the prefix counts, and the
// line with its line feed stays within the bound.
#include "verdict/bounded_text.h"
#include "verdict/result_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(BoundedVerdictLine, CountsThePrefixAndTheLineFeed) {
    EXPECT_EQ(boundedVerdictLine(resultFail, "x", contractTextLimit, TextForm::utf8), "FAIL x\n");
    EXPECT_EQ(boundedVerdictLine(resultWrongAnswer, "", contractTextLimit, TextForm::printableAscii),
              "wrong answer \n");
    for (TextForm form : {TextForm::utf8, TextForm::printableAscii}) {
        const std::string line = boundedVerdictLine(resultOk, std::string(70000, 'x'), contractTextLimit, form);
        EXPECT_LE(line.size(), 65536u);
        EXPECT_EQ(line.substr(0, 4), "ok x");
        EXPECT_EQ(line.back(), '\n');
    }
}

}  // namespace
