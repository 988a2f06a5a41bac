// The validator's own reads of an answer, on in-memory files: the first line
// is read and consumed exactly as readString reads it, and what readString
// would let pass silently is refused.
#include "answer/answer_reading.h"
#include "tests/support/memory_stream.h"
#include "tests/support/test_names.h"
#include "tests/support/verdict_death.h"

#include <gtest/gtest.h>

namespace {

struct FirstLineRow {
    std::string what;
    std::string bytes;
};
PRINTS_AS_WHAT(FirstLineRow)

const FirstLineRow sameAsReadString[] = {
    {"LF", "ab\ncd"},
    {"CR LF", "ab\r\ncd"},
    {"CR alone", "ab\rcd"},
    {"LF LF", "ab\n\ncd"},
    {"CR LF CR LF", "ab\r\n\r\ncd"},
    {"LF then byte 26", "ab\n\x1a" "cd"},
    {"LF then byte 255", "ab\n\xff" "cd"},
    {"no line end", "ab"},
    {"empty file", ""},
    {"blanks and controls belong to the line", " \t\v\f x \t\ny"},
};

class FirstLineOfAnswer : public testing::TestWithParam<FirstLineRow> {};

TEST_P(FirstLineOfAnswer, ReadAndConsumedAsReadStringDoes) {
    BytesStream validator(GetParam().bytes, modeAnswer, "answer.txt");
    BytesStream checker(GetParam().bytes, modeAnswer, "answer.txt");
    const FirstLine line = readFirstLine(validator.in);
    EXPECT_EQ(line.start, checker.in.readString());
    EXPECT_TRUE(line.whole());
    EXPECT_EQ(restOf(validator.in), restOf(checker.in));
}

// Only the start is kept of a longer line, which is read to its end all the same.
TEST_P(FirstLineOfAnswer, KeptAsFarAsItsBound) {
    BytesStream validator(GetParam().bytes, modeAnswer, "answer.txt");
    BytesStream checker(GetParam().bytes, modeAnswer, "answer.txt");
    const FirstLine line = readFirstLine(validator.in, 1);
    const std::string whole = checker.in.readString();
    EXPECT_EQ(line.start, whole.substr(0, 1));
    EXPECT_EQ(line.length, whole.size());
    EXPECT_EQ(line.whole(), whole.size() <= 1);
    EXPECT_EQ(restOf(validator.in), restOf(checker.in));
}

INSTANTIATE_TEST_SUITE_P(Rows, FirstLineOfAnswer, testing::ValuesIn(sameAsReadString), ROW_NAMES);

TEST(FirstLineOfAnswer, IsTheTextOnlyWhenKeptWhole) {
    BytesStream cut("Impossible!\n", modeAnswer, "answer.txt");
    const FirstLine line = readFirstLine(cut.in, 10);
    EXPECT_EQ(line.start, "Impossible");
    EXPECT_FALSE(line.is("Impossible"));
    BytesStream whole("Impossible\n", modeAnswer, "answer.txt");
    EXPECT_TRUE(readFirstLine(whole.in, 10).is("Impossible"));
}

TEST(FirstLineDeathTest, BytesThatEndTheLineOrTheMessageAreRefused) {
    BytesStream zero(std::string("a\0b\n", 4), modeAnswer, "answer.txt");
    EXPECT_VERDICT(readFirstLine(zero.in), 6,
                   "FAIL line 1, byte 2: The first line holds a byte 0, which ends it in the checker's messages (answer.txt)\n");
    // The zero byte decides at once, before the line is read any further.
    BytesStream zeroThenMark(std::string("a\0b\x1a", 4), modeAnswer, "answer.txt");
    EXPECT_VERDICT(readFirstLine(zeroThenMark.in), 6,
                   "FAIL line 1, byte 2: The first line holds a byte 0, which ends it in the checker's messages (answer.txt)\n");
    BytesStream mark("ab\x1a" "1\n", modeAnswer, "answer.txt");
    EXPECT_VERDICT(readFirstLine(mark.in), 6,
                   "FAIL line 1, byte 3: The first line ends with byte 26, which the checker takes for the end of the file "
                   "(answer.txt)\n");
}

TEST(NothingAfter, OnlyBlanksToTheVeryEnd) {
    BytesStream blanks(" \t\r\n \n", modeAnswer, "answer.txt");
    EXPECT_TRUE(onlyBlanksLeft(blanks.in));
    // The checker's end-of-file bytes end the file here too: what follows
    // them is never read.
    BytesStream mark(" \x1a" "5", modeAnswer, "answer.txt");
    EXPECT_TRUE(onlyBlanksLeft(mark.in));
    BytesStream byte255("\n\xff" "5", modeAnswer, "answer.txt");
    EXPECT_TRUE(onlyBlanksLeft(byte255.in));
    BytesStream data(" 5\x1a", modeAnswer, "answer.txt");
    EXPECT_FALSE(onlyBlanksLeft(data.in));
    EXPECT_EQ(restOf(data.in), "5\x1a");
}

}  // namespace
