/*
 * Pins down where readString and readWord stop and what they leave in the stream. Table rows give
 * input bytes, and the parameterised tests check the returned text first, then the unread
 * remainder through restOf. Separate tests cover reads at the end of input and refusals that end
 * in a verdict.
 */
#include "tests/support/memory_stream.h"
#include "tests/support/test_names.h"
#include "tests/support/verdict_death.h"

#include "harness/globals.h"

namespace {

// The explicit size keeps zero bytes in a row; a plain literal turned into std::string would stop
// at the first one.
std::string bytes(const char* text, std::size_t size) { return std::string(text, size); }

struct LineRow {
    std::string what;
    // A literal is split after a hex escape, as in "\x1a" "cd", because c and d are hex digits and
    // would be read into the escape.
    std::string bytes;
    std::string line;
    // Shows how much of the line end was consumed: "ab\r\rcd" must leave "\rcd", while "ab\n\ncd"
    // must leave only "cd".
    std::string rest;
};

PRINTS_AS_WHAT(LineRow)

const LineRow lineRows[] = {
    {"LF", "ab\ncd", "ab", "cd"},
    {"CR LF", "ab\r\ncd", "ab", "cd"},
    {"CR alone", "ab\rcd", "ab", "cd"},
    {"LF LF takes the empty line", "ab\n\ncd", "ab", "cd"},
    {"LF CR LF takes the empty line", "ab\n\r\ncd", "ab", "cd"},
    {"CR LF CR LF leaves the empty line", "ab\r\n\r\ncd", "ab", "\r\ncd"},
    {"CR CR leaves the second CR", "ab\r\rcd", "ab", "\rcd"},
    {"LF CR leaves the CR", "ab\n\rcd", "ab", "\rcd"},
    {"last line without a line end", "ab", "ab", ""},
    {"empty file", "", "", ""},
    {"byte 26 ends the line", "ab\x1a" "cd", "ab", "cd"},
    {"byte 26 after LF goes with the line", "ab\n\x1a" "cd", "ab", "cd"},
    {"byte 255 ends the line", "ab\xff" "cd", "ab", "cd"},
    {"blanks belong to the line", " \t a \t\nz", " \t a \t", "z"},
    {"zero byte inside the line", bytes("a\0b\nz", 5), bytes("a\0b", 3), "z"},
    {"vertical tab and form feed are data", "\v\f\n", "\v\f", ""},
};

class ReadString : public testing::TestWithParam<LineRow> {};

TEST_P(ReadString, ReturnsTheLineAndLeavesTheRest) {
    const LineRow& row = GetParam();
    BytesStream s(row.bytes);
    EXPECT_EQ(s.in.readString(), row.line);
    EXPECT_EQ(restOf(s.in), row.rest);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadString, testing::ValuesIn(lineRows), ROW_NAMES);

// The first call takes "ab" with its CR LF and the second takes the empty line; the last two find
// nothing left and still return an empty string instead of refusing.
TEST(ReadString, KeepsReturningEmptyLinesAtTheEnd) {
    BytesStream s("ab\r\n\r\n");
    EXPECT_EQ(s.in.readString(), "ab");
    EXPECT_EQ(s.in.readString(), "");
    EXPECT_EQ(s.in.readString(), "");
    EXPECT_EQ(s.in.readString(), "");
}

TEST(ReadStringDeathTest, RefusesAStreamWithoutFile) {
    // The missing file costs no verdict at init; the refusal comes with the first read, and for
    // the answer role it is a fail that names the file.
    EXPECT_VERDICT(
        {
            ans.init("no-such-answer.txt", modeAnswer);
            ans.readString();
        },
        6, "FAIL Expected line (no-such-answer.txt)\n");
    EXPECT_VERDICT(
        {
            ouf.attach(nullptr, "output.txt", modeOutput);
            ouf.readString();
        },
        4, "wrong output format Expected line\n");
}

struct WordRow {
    std::string what;
    std::string bytes;
    std::string token;
    // The byte that ends a token stays unread, so "  12 34" leaves " 34" with its blank.
    std::string rest;
};

PRINTS_AS_WHAT(WordRow)

const WordRow wordRows[] = {
    {"blanks before and one after", "  12 34", "12", " 34"},
    {"token at the end", "12", "12", ""},
    {"byte 255 ends and is put back", "12\xff", "12", "\xff"},
    {"byte 26 inside is data", "12\x1a" "3 ", "12\x1a" "3", " "},
    {"line ends before the token", "\t\r\n12\r\n", "12", "\r\n"},
    {"vertical tab form feed and zero are data", bytes("\v\f\0x y", 6), bytes("\v\f\0x", 4), " y"},
};

class ReadWord : public testing::TestWithParam<WordRow> {};

TEST_P(ReadWord, ReturnsTheTokenAndLeavesTheRest) {
    const WordRow& row = GetParam();
    BytesStream s(row.bytes);
    EXPECT_EQ(s.in.readWord(), row.token);
    EXPECT_EQ(restOf(s.in), row.rest);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadWord, testing::ValuesIn(wordRows), ROW_NAMES);

// Byte 26 or 255 met where a token should start counts as the end of the file, even with "12"
// behind it, although byte 26 inside a token is data.
TEST(ReadWordDeathTest, RefusesWhereNoTokenStarts) {
    for (const char* noToken : {"   ", " \n\x1a" "12", "\t\xff" "12"}) {
        EXPECT_VERDICT(
            {
                bindBytes(ouf, noToken, modeOutput, "output.txt");
                ouf.readWord();
            },
            4, "wrong output format Unexpected end of file - token expected\n")
            << noToken;
    }
}

}  // namespace
