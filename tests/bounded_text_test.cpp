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

// The line joins the key to no more of the text than the cut can reach; it
// must cut as if it held all of it, whatever stands at that bound: a
// character across it, an escape, the mark's count one digit longer.
TEST(BoundedLine, CutsAsIfItHeldTheWholeText) {
    constexpr std::size_t limit = 64;
    const std::string pieces[] = {"x", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\x1B", "\\", "\xFF", "\xE2\x82"};
    for (TextForm form : {TextForm::utf8, TextForm::printableAscii, TextForm::picture, TextForm::asRead}) {
        for (const std::string& piece : pieces) {
            for (std::size_t lead = 0; lead < 4; ++lead) {
                for (std::size_t length = limit - 8; length <= 2 * limit + 8; ++length) {
                    std::string text(lead, 'y');
                    while (text.size() < length) text += piece;
                    for (const std::string key : {"", "FAIL "}) {
                        EXPECT_EQ(boundedLine(key, text, limit, form), boundedText(key + text, limit - 1, form) + "\n")
                            << "piece " << piece << ", lead " << lead << ", length " << length;
                    }
                }
            }
        }
    }
}

}  // namespace
