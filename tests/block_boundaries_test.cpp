// The block reader where blocks end: the scans' wide and portable forms agree,
// reads that straddle a block's end match the byte-by-byte reference at every
// small block size, and the compared line read keeps what the message needs.
#include "stream/digit_run.h"
#include "stream/scan_kernels.h"
#include "tests/reference/reader_ops.h"
#include "tests/support/memory_stream.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>
#include <random>

namespace {

TEST(BlockBoundaries, WideAndPortableScansAgree) {
    if (!scan_kernels::haveWideScans) GTEST_SKIP() << "no wide scans on this CPU";
#if defined(__SSE2__)
    std::mt19937 random(7);
    const unsigned char alphabet[] = {' ', '\t', '\n', '\r', 26, 255, 0, 'x', '7', 11};
    for (int round = 0; round < 2000; ++round) {
        std::vector<unsigned char> bytes(random() % 70);
        for (auto& b : bytes) b = alphabet[random() % sizeof alphabet];
        const unsigned char* begin = bytes.data();
        const unsigned char* end = begin + bytes.size();
        for (const unsigned char* p = begin; p <= end; ++p) {
            ASSERT_EQ(scan_kernels::nonBlankWide(p, end), scan_kernels::nonBlankPortable(p, end));
            ASSERT_EQ(scan_kernels::lineEndWide(p, end), scan_kernels::lineEndPortable(p, end));
            ASSERT_EQ(scan_kernels::tokenEndWide(p, end), scan_kernels::tokenEndPortable(p, end));
        }
    }
#endif
}

TEST(BlockBoundaries, FastDigitRunsMatchThePortableOnes) {
    std::mt19937 random(11);
    const unsigned char alphabet[] = {'0', '1', '5', '9', ' ', '\n', '-', '/', ':', 0, 255};
    for (int round = 0; round < 20000; ++round) {
        unsigned char bytes[32] = {};
        for (int i = 0; i < 16; ++i) bytes[i] = random() % 3 != 0 ? static_cast<unsigned char>('0' + random() % 10)
                                                                  : alphabet[random() % sizeof alphabet];
        const unsigned n = digit_run::lengthPortable(bytes);
#if defined(__SSE2__)
        ASSERT_EQ(digit_run::lengthWide(bytes), n);
#endif
        if (digit_run::haveEightAtOnce && n >= 1 && n <= 10) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
            ASSERT_EQ(digit_run::valueEightAtOnce(bytes, n), digit_run::valuePortable(bytes, n));
#endif
        }
    }
}

struct StraddleRow {
    std::string what;
    std::string bytes;
    std::vector<ReaderOp> reads;
};

PRINTS_AS_WHAT(StraddleRow)

using R = ReaderOp;

const StraddleRow straddleRows[] = {
    {"CR LF split over two blocks", "ab\r\ncd\r\n\r\nef", {R::readString, R::readString, R::readString, R::readString}},
    {"CR alone at a block's end", "a\rb\r", {R::eoln, R::readString, R::eoln, R::eoln, R::readString}},
    {"CR then byte 255 across a block", "\r\xff" "x", {R::eoln, R::readWord, R::eof, R::readWord}},
    {"bytes 26 and 255 on both sides", "1\x1a" "2 \xff" "3 \x1a\x1a" "x", {R::readWord, R::readWord, R::eof, R::eof, R::eof}},
    {"token longer than a block", "  abcdefghijklmnop\tq", {R::readWord, R::readWord, R::seekEof}},
    {"number longer than a block", " -2147483648 123456789012345678901234567890123 7",
     {R::readInteger, R::readInteger, R::readInteger}},
    {"real longer than a block", "\n0.000000000000125e+2x 1e999", {R::readReal, R::readReal, R::readReal}},
    {"blank run across many blocks", std::string(50, ' ') + "\r\n\t" + std::string(40, '\n') + "z",
     {R::seekEof, R::readWord, R::seekEof}},
    {"line ending at the file's end", "abcdefghij", {R::readString, R::readString, R::eoln}},
    {"refusals straddling blocks", "   \x1a  x", {R::readInteger, R::readWord, R::readReal, R::readString}},
};

class BlockBoundaries : public testing::TestWithParam<StraddleRow> {};

TEST_P(BlockBoundaries, ReadsMatchTheReferenceAtEveryBlockSize) {
    const StraddleRow& row = GetParam();
    for (std::size_t block : {1, 2, 3, 7, 64 * 1024}) {
        SCOPED_TRACE(testing::Message() << "block of " << block);
        ScopedBlockSize size(block);
        BytesStream fast(row.bytes);
        std::string copy = row.bytes;
        ReferenceStream reference(fmemopen(copy.data(), copy.size(), "rb"));
        {
            CatchRefusals catching;
            for (ReaderOp op : row.reads) ASSERT_EQ(applyOp(fast.in, op), applyOp(reference, op));
        }
        EXPECT_EQ(restOf(fast.in), reference.rest());
        if (!row.bytes.empty()) {
            EXPECT_EQ(fast.in.blockSize, block);
        }
        std::fclose(reference.file);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BlockBoundaries, testing::ValuesIn(straddleRows), ROW_NAMES);

struct AgainstRow {
    std::string what;
    std::string bytes;
    std::string expected;
    std::size_t keep;
    bool matches;
    std::string kept;
    std::string rest;
};

PRINTS_AS_WHAT(AgainstRow)

const AgainstRow againstRows[] = {
    {"same line", "abc\nz", "abc", 100, true, "abc", "z"},
    {"same line, CR LF", "abc\r\n\r\nz", "abc", 100, true, "abc", "\r\nz"},
    {"shorter line", "ab\nz", "abc", 100, false, "ab", "z"},
    {"longer line", "abcd\nz", "abc", 100, false, "abcd", "z"},
    {"same length, other bytes", "abd", "abc", 100, false, "abd", ""},
    {"kept up to the bound", "abcdefgh\n\nz", "x", 3, false, "abc", "z"},
    {"matches beyond the bound", "abcdefgh", "abcdefgh", 3, true, "abc", ""},
    {"empty against empty", "\n", "", 5, true, "", ""},
    {"zero byte inside", std::string("a\0b\n", 4), std::string("a\0b", 3), 9, true, std::string("a\0b", 3), ""},
};

class ReadStringAgainst : public testing::TestWithParam<AgainstRow> {};

TEST_P(ReadStringAgainst, ComparesAndKeepsWhatTheMessageNeeds) {
    const AgainstRow& row = GetParam();
    BytesStream s(row.bytes);
    bool matches = !row.matches;
    EXPECT_EQ(s.in.readStringAgainst(row.expected, row.keep, matches), row.kept);
    EXPECT_EQ(matches, row.matches);
    EXPECT_EQ(restOf(s.in), row.rest);
    // The runs with small blocks must read in them, whatever ran before.
    EXPECT_EQ(s.in.blockSize, blockSizeOfTheRun());
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadStringAgainst, testing::ValuesIn(againstRows), ROW_NAMES);

}  // namespace
