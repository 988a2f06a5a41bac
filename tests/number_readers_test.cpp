/*
 * Feeds tokens to InStream's number readers and checks the value returned and the bytes left
 * behind, or else the refusal. An accepted token is read from a local BytesStream. A refused one
 * goes through expectRefusedOnBothRoles, which reads the same bytes as the jury's answer and as
 * the contestant's output, and expects a different code and wording for each. Tables hold the
 * short tokens; separate tests take the length bounds, the end of the file and the values that
 * plain equality can't judge.
 */
#include "tests/support/memory_stream.h"
#include "tests/support/test_names.h"
#include "tests/support/verdict_death.h"

#include "harness/globals.h"

#include <cmath>
#include <cstring>

namespace {

// A refusal on the contestant's output keeps its code; the same refusal on the
// jury's answer is a fail that names the file.

std::string onOutput(const std::string& message) { return "wrong output format " + message + "\n"; }
// The name in brackets is the one expectRefusedOnBothRoles binds to ans, so the two must change
// together.
std::string onAnswer(const std::string& message) { return "FAIL " + message + " (ans.txt)\n"; }
// A message shows a token up to its first zero byte.
std::string quoted(const char* expected, const std::string& text) {
    // Going through c_str() is what makes the cut: a token of 1, x, a zero byte and 9 is quoted as
    // "1x".
    return std::string("Expected ") + expected + ", but \"" + text.c_str() + "\" found";
}

// Reader is a pointer to a member of InStream, so one helper serves readers with different return
// types. The message comes without its verdict prefix, which onAnswer and onOutput add.
template <typename Reader>
void expectRefusedOnBothRoles(Reader read, const std::string& bytes, const std::string& message) {
    EXPECT_VERDICT(
        {
            bindBytes(ans, bytes, modeAnswer, "ans.txt");
            (ans.*read)();
        },
        6, onAnswer(message));
    // Though a file name is bound here too, the expected text for the output doesn't mention it.
    EXPECT_VERDICT(
        {
            bindBytes(ouf, bytes, modeOutput, "output.txt");
            (ouf.*read)();
        },
        4, onOutput(message));
}

struct IntegerRow {
    std::string what;
    std::string token;
    // Tells which check the token fails. 2147483648 fits 64 bits but not 32, so it expects
    // "int32". For unsigned tokens of twenty digits the remainder modulo 2^64 decides:
    // 18446744073709551616 leaves 0 and expects "int64", while 18446744073709551615 has the top
    // bit set and expects "integer".
    const char* refusal;  // "integer", "int64", "int32", or nullptr when accepted
    // Compared only when refusal is nullptr; the 0 in refused rows is filler.
    std::int32_t value;
    // Empty stands for the token itself, which quoted() still cuts at a zero byte.
    std::string quotedText;  // what the message quotes, when it differs from the token
};

PRINTS_AS_WHAT(IntegerRow)

const IntegerRow integerRows[] = {
    {"zero", "0", nullptr, 0, ""},
    {"ten", "10", nullptr, 10, ""},
    {"minus ten", "-10", nullptr, -10, ""},
    {"int32 max", "2147483647", nullptr, 2147483647, ""},
    {"int32 min", "-2147483648", nullptr, -2147483647 - 1, ""},
    {"token whose first byte is zero", std::string("\0" "99", 3), "integer", 0, ""},
    {"zero byte inside the digits", std::string("12\0" "34", 5), "integer", 0, ""},
    {"double zero", "00", "integer", 0, ""},
    {"leading zero", "007", "integer", 0, ""},
    {"minus zero", "-0", "integer", 0, ""},
    {"minus leading zero", "-05", "integer", 0, ""},
    {"plus sign", "+5", "integer", 0, ""},
    {"minus alone", "-", "integer", 0, ""},
    {"two minus signs", "--5", "integer", 0, ""},
    {"minus after", "5-", "integer", 0, ""},
    {"decimal point", "1.0", "integer", 0, ""},
    {"exponent", "1e3", "integer", 0, ""},
    {"letters after digits", "12abc", "integer", 0, ""},
    {"vertical tab before digit", "\v7", "integer", 0, ""},
    {"byte 26 inside", "1\x1a", "integer", 0, ""},
    {"just above int32", "2147483648", "int32", 0, ""},
    {"just below int32", "-2147483649", "int32", 0, ""},
    {"int64 max", "9223372036854775807", "int32", 0, ""},
    {"int64 min", "-9223372036854775808", "int32", 0, ""},
    {"just above int64", "9223372036854775808", "integer", 0, ""},
    {"twenty digits with top bit", "12345678901234567890", "integer", 0, ""},
    {"uint64 max", "18446744073709551615", "integer", 0, ""},
    {"just below int64", "-9223372036854775809", "integer", 0, ""},
    {"wraps to zero", "18446744073709551616", "int64", 0, ""},
    {"twenty nines", "99999999999999999999", "int64", 0, ""},
    {"twenty one bytes", "100000000000000000000", "integer", 0, ""},
    {"twenty one zeros", "000000000000000000000", "integer", 0, ""},
    {"quoted up to the zero byte", std::string("1x\0" "9", 4), "integer", 0, "1x"},
    {"long token with a zero byte", std::string("-12\0", 4) + std::string(40, 'x'), "integer", 0, ""},
    {"long token quoted whole", std::string(40, '1') + "x", "integer", 0, ""},
    {"thirty one digits", std::string(31, '9'), "integer", 0, ""},
};

class ReadInteger : public testing::TestWithParam<IntegerRow> {};

// The held reader reads every token within its bound as readInteger does.
TEST_P(ReadInteger, AcceptsOrRefusesTheToken) {
    const IntegerRow& row = GetParam();
    for (auto read : {&InStream::readInteger, &InStream::readIntegerHeld}) {
        if (row.refusal == nullptr) {
            // The space in front must be skipped and the line feed behind must stay unread.
            BytesStream s(" " + row.token + "\n", modeAnswer, "ans.txt");
            EXPECT_EQ((s.in.*read)(), row.value);
            EXPECT_EQ(restOf(s.in), "\n");
            // A return here would leave readIntegerHeld untried on every accepted row.
            continue;
        }
        expectRefusedOnBothRoles(read, row.token, quoted(row.refusal, row.quotedText.empty() ? row.token : row.quotedText));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadInteger, testing::ValuesIn(integerRows), ROW_NAMES);

struct RealRow {
    std::string what;
    std::string token;
    bool refused;
    // Compared exactly, and ignored when refused is true.
    double value;
};

PRINTS_AS_WHAT(RealRow)

const double inf = HUGE_VAL;

// A token is accepted when some start of it is a number, and the rest is dropped: "1,5" gives 1.
// Too large a magnitude gives an infinity, not a refusal.
const RealRow realRows[] = {
    {"plain", "1.5", false, 1.5},
    {"negative", "-2.25", false, -2.25},
    {"rest of token ignored", "1.5x", false, 1.5},
    {"second point ignored", "1.5.5", false, 1.5},
    {"comma is not a decimal point", "1,5", false, 1},
    {"plus sign", "+2", false, 2},
    {"no integer part", ".5", false, 0.5},
    {"no fraction", "5.", false, 5},
    {"leading zeros", "0012", false, 12},
    {"exponent", "1e3", false, 1000},
    {"hexadecimal", "0x1p4", false, 16},
    {"infinity", "inf", false, inf},
    {"negative infinity word", "-Infinity", false, -inf},
    {"overflow", "1e999", false, inf},
    {"negative overflow", "-1e999", false, -inf},
    {"vertical tab before", "\v7", false, 7},
    {"form feed before", "\f7", false, 7},
    {"byte 26 inside", "7\x1a", false, 7},
    {"point alone", ".", true, 0},
    {"minus alone", "-", true, 0},
    {"plus alone", "+", true, 0},
    {"exponent alone", "e5", true, 0},
    {"letters", "abc", true, 0},
    {"two minus signs", "--1", true, 0},
};

class ReadReal : public testing::TestWithParam<RealRow> {};

TEST_P(ReadReal, AcceptsOrRefusesTheToken) {
    const RealRow& row = GetParam();
    if (!row.refused) {
        BytesStream s(row.token + " 9");
        EXPECT_EQ(s.in.readReal(), row.value);
        // The whole token must be consumed, even the part that didn't count, such as the x of
        // "1.5x".
        EXPECT_EQ(restOf(s.in), " 9");
        return;
    }
    expectRefusedOnBothRoles(&InStream::readReal, row.token, quoted("double", row.token));
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadReal, testing::ValuesIn(realRows), ROW_NAMES);

// These can't be rows of the table: NaN is unequal even to itself, and -0.0 equals 0.0, so only
// signbit tells the zeros apart.
TEST(ReadReal, NanAndNegativeZeroPassAsRead) {
    BytesStream s("nan -0");
    EXPECT_TRUE(std::isnan(s.in.readReal()));
    double zero = s.in.readReal();
    EXPECT_EQ(zero, 0.0);
    EXPECT_TRUE(std::signbit(zero));
}

TEST(ReadRealDeathTest, EmptyTextIsRefusedWithNothingQuoted) {
    // The explicit length 2 keeps the zero byte in the string. The 5 behind it must not be taken
    // for the number.
    expectRefusedOnBothRoles(&InStream::readReal, std::string("\0" "5", 2), "Expected double, but \"\" found");
}

TEST(NumberReaders, ConsecutiveTokensAndNumberAtTheVeryEnd) {
    // No separator follows the 4, so the end of the bytes has to end the token.
    BytesStream reals("3 4");
    EXPECT_EQ(reals.in.readReal(), 3);
    EXPECT_EQ(reals.in.readReal(), 4);
    BytesStream integers("\r\n-7\t\t2147483647");
    EXPECT_EQ(integers.in.readInteger(), -7);
    EXPECT_EQ(integers.in.readInteger(), 2147483647);
    EXPECT_TRUE(integers.in.seekEof());
}

TEST(NumberReadersDeathTest, HeldTokenCutAtItsBound) {
    // One byte past the bound is enough for the cut: the x gives way to three dots, with no count
    // of what was dropped.
    expectRefusedOnBothRoles(&InStream::readIntegerHeld, std::string(heldTokenBytes, '7') + "x",
                             "Expected integer, but \"" + std::string(heldTokenBytes, '7') + "...\" found");
    // The start up to its first zero byte, as every message shows a token.
    expectRefusedOnBothRoles(&InStream::readIntegerHeld, "12" + std::string(heldTokenBytes, '\0'),
                             "Expected integer, but \"12...\" found");
}

// Too long for the tables run again at every small block size.
TEST(LongTokensDeathTest, QuotedWholeUpToTheBoundAndCutPastIt) {
    const std::string word(quotedTokenBytes, 'j');
    expectRefusedOnBothRoles(&InStream::readReal, word + " 1", quoted("double", word));
    // Here the cut shows the UTF-8 ellipsis and the number of bytes beyond quotedTokenBytes, five
    // in this case.
    expectRefusedOnBothRoles(&InStream::readReal, word + "jjjjj 1",
                             "Expected double, but \"" + word + "\xE2\x80\xA6 [5 more bytes]\" found");
    const std::string digits(quotedTokenBytes, '7');
    expectRefusedOnBothRoles(&InStream::readInteger, digits + "\n", quoted("integer", digits));
    expectRefusedOnBothRoles(&InStream::readInteger, digits + "7",
                             "Expected integer, but \"" + digits + "\xE2\x80\xA6 [1 more bytes]\" found");
}

TEST(NumberReadersDeathTest, NothingLeftIsTheEndOfFile) {
    // Bytes 26 and 255 end the file, so the 5 after them is never read. The literals are split
    // because "\x1a5" would be taken as one longer hexadecimal escape.
    for (const char* nothing : {"", " \r\n\t ", "  \x1a" "5", "\xff" "5"}) {
        // At the end of the file the integer readers name int32, where a malformed token is
        // refused as "integer".
        expectRefusedOnBothRoles(&InStream::readInteger, nothing, "Unexpected end of file - int32 expected");
        expectRefusedOnBothRoles(&InStream::readIntegerHeld, nothing, "Unexpected end of file - int32 expected");
        expectRefusedOnBothRoles(&InStream::readReal, nothing, "Unexpected end of file - double expected");
    }
}

}  // namespace
