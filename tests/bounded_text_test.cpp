// The one way the contracts cut their text: the line and its line feed within the bound.
#include "verdict/bounded_text.h"
#include "verdict/result_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(BoundedLine, CutsSoThatTheLineFeedFits) {
    EXPECT_EQ(boundedLine("abc", 5), "abc\n");
    EXPECT_EQ(boundedLine("abcd", 5), "abcd\n");
    EXPECT_EQ(boundedLine("abcde", 5), "abcd\n");
    EXPECT_EQ(boundedLine("abc", 1), "\n");
    EXPECT_EQ(boundedLine(""), "\n");
    EXPECT_EQ(boundedLine(std::string(70000, 'x')).size(), 65536u);
}

TEST(BoundedLine, VerdictLineCountsThePrefix) {
    EXPECT_EQ(boundedVerdictLine(resultWrongAnswer, "abc", 16), "wrong answer ab\n");
    EXPECT_EQ(boundedVerdictLine(resultFail, "x"), "FAIL x\n");
}

}  // namespace
