/*
 * Checks how a stream answers whether it is at the end of the file, of a line or of the data, and
 * above all which bytes each question consumes. A row's bytes go into a fresh in-memory stream,
 * apply asks one question, and restOf reads what remains, so a byte wrongly taken or not put back
 * shows up there. Bytes 26 and 255 count as an end and are consumed by a yes, after which reading
 * goes on behind them. The plain tests at the end put several questions to one stream, where each
 * answer depends on the calls before it.
 */
#include "tests/support/memory_stream.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

namespace {

enum class Op { eof, eoln, seekEof };

struct LayerRow {
    std::string what;
    std::string bytes;
    Op op;
    bool answer;
    std::string rest;  // what the next reads return afterwards
};

PRINTS_AS_WHAT(LayerRow)

bool apply(InStream& in, Op op) {
    switch (op) {
        case Op::eof: return in.eof();
        case Op::eoln: return in.eoln();
        case Op::seekEof: return in.seekEof();
    }
    return false;
}

// A no from eof or eoln leaves the stream untouched, even when eoln had to look past a CR. A no
// from seekEof still consumes the blanks before the byte it stops at.
const LayerRow layerRows[] = {
    {"eof at the end", "", Op::eof, true, ""},
    {"eof consumes byte 26 only", "\x1a" "y", Op::eof, true, "y"},
    {"eof consumes byte 255", "\xff" "y", Op::eof, true, "y"},
    {"eof leaves a data byte", "x", Op::eof, false, "x"},
    {"eof does not skip blanks", " ", Op::eof, false, " "},
    {"eoln takes LF", "\nx", Op::eoln, true, "x"},
    {"eoln takes CR LF whole", "\r\nx", Op::eoln, true, "x"},
    {"eoln takes byte 26", "\x1ax", Op::eoln, true, "x"},
    {"eoln takes byte 255", "\xffx", Op::eoln, true, "x"},
    {"eoln at the end", "", Op::eoln, true, ""},
    {"eoln puts back CR and the byte after it", "\rx", Op::eoln, false, "\rx"},
    {"eoln puts back CR and byte 255", "\r\xff", Op::eoln, false, "\r\xff"},
    {"eoln on a final CR", "\r", Op::eoln, false, "\r"},
    {"eoln on a CR CR", "\r\r\n", Op::eoln, false, "\r\r\n"},
    {"eoln on a letter", "x\n", Op::eoln, false, "x\n"},
    {"seekEof over blanks only", "  \r\n\t", Op::seekEof, true, ""},
    {"seekEof stops at byte 26", " \n\x1a more", Op::seekEof, true, " more"},
    {"seekEof stops at byte 255", "\t\xffmore", Op::seekEof, true, "more"},
    {"seekEof stands at a letter", " \r\n x ", Op::seekEof, false, "x "},
    {"vertical tab is not a blank", " \v7", Op::seekEof, false, "\v7"},
    {"form feed is not a blank", "\f", Op::seekEof, false, "\f"},
    {"the zero byte is not a blank", std::string(" \0", 2), Op::seekEof, false, std::string("\0", 1)},
};

class CharLayer : public testing::TestWithParam<LayerRow> {};

TEST_P(CharLayer, AnswersAndLeavesTheRest) {
    const LayerRow& row = GetParam();
    BytesStream s(row.bytes);
    EXPECT_EQ(apply(s.in, row.op), row.answer);
    EXPECT_EQ(restOf(s.in), row.rest);
}

INSTANTIATE_TEST_SUITE_P(Rows, CharLayer, testing::ValuesIn(layerRows), ROW_NAMES);

// A default-made stream answers yes to all three questions.
TEST(CharLayer, StreamWithoutFileIsAtEveryEnd) {
    InStream none;
    EXPECT_TRUE(none.eof());
    EXPECT_TRUE(none.eoln());
    EXPECT_TRUE(none.seekEof());
}

// Each yes uses up one mark, so the two marks give two yeses and the third call finds the data
// byte and leaves it.
TEST(CharLayer, SecondEofLooksPastTheMarkItConsumed) {
    BytesStream s("\x1a" "\x1a" "x");
    EXPECT_TRUE(s.in.eof());
    EXPECT_TRUE(s.in.eof());
    EXPECT_FALSE(s.in.eof());
    EXPECT_EQ(restOf(s.in), "x");
}

// Asking at the end again and again must not leave a byte behind: the last read still returns EOF.
TEST(CharLayer, EndIsNeverPutBack) {
    BytesStream s("a");
    EXPECT_FALSE(s.in.eoln());
    EXPECT_EQ(s.in.readByte(), 'a');
    EXPECT_TRUE(s.in.eof());
    EXPECT_TRUE(s.in.seekEof());
    EXPECT_TRUE(s.in.eoln());
    EXPECT_EQ(s.in.readByte(), EOF);
}

}  // namespace
