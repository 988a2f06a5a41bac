// The block reader where blocks end: the scans' wide and portable forms agree,
// reads that straddle a block's end match the byte-by-byte reference at every
// small block size, and the first lines read side by side keep what the
// message shows.
#include "stream/digit_run.h"
#include "stream/first_lines.h"
#include "stream/scan_kernels.h"
#include "oracle/reader_ops.h"
#include "tests/support/memory_stream.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <random>

namespace {

// The portable form is the reference: both forms of a scan get the same bytes and must give the
// same result. The seed is fixed, so a failing round comes back on the next run.
TEST(BlockBoundaries, WideAndPortableScansAgree) {
    if (!scan_kernels::haveWideScans) GTEST_SKIP() << "no wide scans on this CPU";
#if defined(__SSE2__)
    std::mt19937 random(7);
    // Mostly bytes that end one scan or another, so that stops fall at many offsets. 11 lies
    // between line feed and carriage return, where a form that compared a range would part from
    // one that compared single values.
    const unsigned char alphabet[] = {' ', '\t', '\n', '\r', 26, 255, 0, 'x', '7', 11};
    for (int round = 0; round < 2000; ++round) {
        std::vector<unsigned char> bytes(random() % 70);
        for (auto& b : bytes) b = alphabet[random() % sizeof alphabet];
        const unsigned char* begin = bytes.data();
        const unsigned char* end = begin + bytes.size();
        // Moving the start byte by byte tries each length down to none at shifting alignments; the
        // last pass, p == end, holds both forms to the same answer for an empty range.
        for (const unsigned char* p = begin; p <= end; ++p) {
            ASSERT_EQ(scan_kernels::nonBlankWide(p, end), scan_kernels::nonBlankPortable(p, end));
            ASSERT_EQ(scan_kernels::lineEndWide(p, end), scan_kernels::lineEndPortable(p, end));
            ASSERT_EQ(scan_kernels::tokenEndWide(p, end), scan_kernels::tokenEndPortable(p, end));
            const scan_kernels::LineFeeds wide = scan_kernels::lineFeedsWide(p, end);
            const scan_kernels::LineFeeds portable = scan_kernels::lineFeedsPortable(p, end);
            ASSERT_EQ(wide.count, portable.count);
            ASSERT_EQ(wide.after, portable.after);
        }
        // Past the 255 chunks whose line feeds the wide count sums at once.
        if (round % 100 == 0) {
            // With chunks of 16 bytes, 255 of them are 4,080 bytes, so 10,000 bytes pass that
            // bound twice and leave a remainder. The runs above, of at most 69 bytes, never reach
            // it.
            std::vector<unsigned char> longRun(10000 + random() % 100, 'x');
            for (auto& b : longRun) {
                if (random() % 7 == 0) b = '\n';
            }
            const unsigned char* const runEnd = longRun.data() + longRun.size();
            const scan_kernels::LineFeeds wide = scan_kernels::lineFeedsWide(longRun.data(), runEnd);
            const scan_kernels::LineFeeds portable = scan_kernels::lineFeedsPortable(longRun.data(), runEnd);
            ASSERT_EQ(wide.count, portable.count);
            ASSERT_EQ(wide.after, portable.after);
        }
        // The same bytes against a copy that differs in a few places.
        std::vector<unsigned char> other = bytes;
        // Some three bytes of a 69-byte run are redrawn, and a redraw may pick the same byte
        // again, so the copies part early, late or not at all.
        for (auto& b : other) {
            if (random() % 23 == 0) b = alphabet[random() % sizeof alphabet];
        }
        // The last pass compares a length of 0. As n shrinks with the start, neither range runs
        // past its vector.
        for (std::size_t from = 0; from <= bytes.size(); ++from) {
            const std::size_t n = bytes.size() - from;
            ASSERT_EQ(scan_kernels::equalLineRunWide(begin + from, other.data() + from, n),
                      scan_kernels::equalLineRunPortable(begin + from, other.data() + from, n));
        }
    }
#endif
}

TEST(BlockBoundaries, FastDigitRunsMatchThePortableOnes) {
    std::mt19937 random(11);
    // '/' and ':' are the neighbours of '0' and '9' in ASCII, where a digit test that is off by
    // one shows.
    const unsigned char alphabet[] = {'0', '1', '5', '9', ' ', '\n', '-', '/', ':', 0, 255};
    for (int round = 0; round < 20000; ++round) {
        // Only the first 16 bytes are filled. The zeros behind them are no digits, so a run ends
        // there at the latest.
        unsigned char bytes[32] = {};
        for (int i = 0; i < 16; ++i) bytes[i] = random() % 3 != 0 ? static_cast<unsigned char>('0' + random() % 10)
                                                                  : alphabet[random() % sizeof alphabet];
        const unsigned n = digit_run::lengthPortable(bytes);
#if defined(__SSE2__)
        ASSERT_EQ(digit_run::lengthWide(bytes), n);
#endif
        // Values are compared for up to ten digits, the length of 2147483648; longer runs test the
        // length alone. The length is the portable one, so a wrong wide length cannot hide a wrong
        // value.
        if (digit_run::haveEightAtOnce && n >= 1 && n <= 10) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
            ASSERT_EQ(digit_run::valueEightAtOnce(bytes, n), digit_run::valuePortable(bytes, n));
#endif
        }
    }
}

// A row holds no expected results: they come from the reference stream, which makes the same reads
// on the same bytes.
struct StraddleRow {
    std::string what;
    std::string bytes;
    std::vector<ReaderOp> reads;
};

PRINTS_AS_WHAT(StraddleRow)

using R = ReaderOp;

// Several rows read on after a refusal or past the end, where the position left behind matters as
// much as the result. In the first row, blocks of 3 end right after the first CR, so its LF has to
// be fetched from the next block.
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
    {"held integers as the others", " -2147483648 123456789012345678901234567890123 7 0x \x1a",
     {R::readIntegerHeld, R::readIntegerHeld, R::readIntegerHeld, R::readIntegerHeld, R::readIntegerHeld}},
    {"held token of all the bytes held", " " + std::string(heldTokenBytes, '7') + "\n5",
     {R::readIntegerHeld, R::readIntegerHeld, R::readIntegerHeld}},
    {"held token one byte too long", "\t" + std::string(heldTokenBytes + 1, '7') + " 5",
     {R::readIntegerHeld, R::readWord, R::readIntegerHeld}},
    {"held token of zero bytes", std::string(heldTokenBytes + 40, '\0'), {R::readIntegerHeld, R::readIntegerHeld}},
    {"held token ended by byte 255 at the bound", std::string(heldTokenBytes, 'x') + "\xff" "1",
     {R::readIntegerHeld, R::readIntegerHeld}},
};

// The plain tests of this name register as BlockBoundaries and the rows as Rows/BlockBoundaries,
// so no suite mixes two fixture classes, which GoogleTest forbids.
class BlockBoundaries : public testing::TestWithParam<StraddleRow> {};

TEST_P(BlockBoundaries, ReadsMatchTheReferenceAtEveryBlockSize) {
    const StraddleRow& row = GetParam();
    // A block of 1 ends after each byte; 2, 3 and 7 shift the ends against the tokens; 64 KiB
    // takes a shorter row in one piece.
    for (std::size_t block : {1, 2, 3, 7, 64 * 1024}) {
        SCOPED_TRACE(testing::Message() << "block of " << block);
        // Declared ahead of the stream, so that the size is already in force when the stream is
        // built.
        ScopedBlockSize size(block);
        BytesStream fast(row.bytes);
        // fmemopen reads straight from this memory and takes a writable pointer, so the copy has
        // to outlive the reference's file.
        std::string copy = row.bytes;
        ReferenceStream reference(fmemopen(copy.data(), copy.size(), "rb"));
        {
            // A refusal ends in abort() once the stop handler returns, so the guard must stand
            // before the first read; some rows refuse on purpose.
            CatchRefusals catching;
            for (ReaderOp op : row.reads) ASSERT_EQ(applyOp(fast.in, op), applyOp(reference, op));
        }
        // Equal results do not prove equal consumption: one reader may have taken a line end that
        // the other left.
        EXPECT_EQ(restOf(fast.in), reference.rest());
        // Without this the comparison could pass in one large block, with no boundary tested.
        if (!row.bytes.empty()) {
            EXPECT_EQ(fast.in.blockBytes(), block);
        }
        std::fclose(reference.file);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BlockBoundaries, testing::ValuesIn(straddleRows), ROW_NAMES);

// Places as an editor counts them, only a line feed starting a line, held to
// a count of each byte read: across blocks, after bytes put back over a
// block's end, and for the start of a token read since.
TEST(BlockBoundaries, PlacesCountedAsTheBytesGoBy) {
    std::mt19937 random(17);
    const char alphabet[] = {'\n', '\r', ' ', 'x', '7'};
    for (int round = 0; round < 200; ++round) {
        std::string bytes(random() % 80, 'x');
        for (char& c : bytes) c = alphabet[random() % sizeof alphabet];
        for (std::size_t block : {1, 2, 3, 7, 64 * 1024}) {
            SCOPED_TRACE(testing::Message() << "bytes \"" << bytes << "\", block of " << block);
            ScopedBlockSize size(block);
            BytesStream s(bytes);
            s.in.countPlaces();
            std::vector<StreamPlace> places(bytes.size() + 1);  // of each byte, and of the end
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                places[i + 1] = bytes[i] == '\n' ? StreamPlace{places[i].line + 1, 1}
                                                 : StreamPlace{places[i].line, places[i].byte + 1};
            }
            // tokenStart trails `at` no further than the last line feed read. placeOf needs that:
            // it asserts that the last line start counted does not lie past the place asked for.
            std::size_t at = 0, tokenStart = 0;
            while (at < bytes.size()) {
                const StreamPlace place = s.in.place();
                ASSERT_EQ(place.line, places[at].line) << "at " << at;
                ASSERT_EQ(place.byte, places[at].byte) << "at " << at;
                const StreamPlace start = s.in.placeOf(static_cast<std::int64_t>(tokenStart));
                ASSERT_EQ(start.line, places[tokenStart].line) << "token at " << tokenStart;
                ASSERT_EQ(start.byte, places[tokenStart].byte) << "token at " << tokenStart;
                s.in.readByte();
                ++at;
                if (bytes[at - 1] == '\n') tokenStart = at;
                // Both `at` and at + 1 must exist for the two reads. The position ends where it
                // began, so `at` stays, but with blocks of 1 the put-back crosses block ends, and
                // a line feed read ahead must not be counted twice.
                if (at + 1 < bytes.size() && random() % 3 == 0) {
                    // Two more read and put back, the most a reader puts back.
                    s.in.readByte();
                    s.in.readByte();
                    s.in.unreadByte();
                    s.in.unreadByte();
                }
            }
            // Checks the place behind the last byte. For an empty string the loop never runs, and
            // this is the place before any block was read.
            EXPECT_EQ(s.in.place().text(), places[bytes.size()].text());
        }
    }
}

// The first lines of the answer and the output read side by side: one row
// gives both files, the bound on what is kept, and what must come out.
struct FirstLinesRow {
    std::string what;
    std::string answer;
    std::string output;
    // One bound for both sides here; the test of long lines gives each side its own.
    std::size_t keep;
    bool same;
    std::string expected;
    std::string found;
    // Lengths count the whole line, also the bytes past the bound that were not kept.
    std::uint64_t expectedLength;
    std::uint64_t foundLength;
    // Counted from 0. Where one line is the start of the other it is the shorter length, and for
    // equal lines their common length: "abc" against "ab" gives 2.
    std::uint64_t firstDifference;
    // What is left after the byte that ends the line and one more line end: "abc\r\n\r\ny" leaves
    // "\r\ny", while "abc\n\nz" leaves "z".
    std::string answerRest;
    std::string outputRest;
};

PRINTS_AS_WHAT(FirstLinesRow)

std::string zeros(const char* text, std::size_t size) { return std::string(text, size); }

// The bound limits what is kept, not what is compared: "abcdefgh" and "abcdefgX" kept to 3 bytes
// both show "abc", yet differ at 7. Rows with zero bytes pass their size, since a plain literal
// would stop at the first zero.
const FirstLinesRow firstLinesRows[] = {
    {"same line", "abc\nz", "abc\ny", 100, true, "abc", "abc", 3, 3, 3, "z", "y"},
    {"same line, other line ends", "abc\n\nz", "abc\r\n\r\ny", 100, true, "abc", "abc", 3, 3, 3, "z", "\r\ny"},
    {"line ends of every kind", "ab\x1a" "z", "ab\xff" "y", 100, true, "ab", "ab", 2, 2, 2, "z", "y"},
    {"CR alone against the end", "ab\rz", "ab", 100, true, "ab", "ab", 2, 2, 2, "z", ""},
    {"output shorter", "abc\nz", "ab\ny", 100, false, "abc", "ab", 3, 2, 2, "z", "y"},
    {"output longer", "abc\nz", "abcd\ny", 100, false, "abc", "abcd", 3, 4, 3, "z", "y"},
    {"differ in the middle", "abcdef\n1", "abXdefgh\n2", 100, false, "abcdef", "abXdefgh", 6, 8, 2, "1", "2"},
    {"empty answer line", "\nz", "x\ny", 100, false, "", "x", 0, 1, 0, "z", "y"},
    {"empty output", "abc\nz", "", 100, false, "abc", "", 3, 0, 0, "z", ""},
    {"both empty files", "", "", 100, true, "", "", 0, 0, 0, "", ""},
    {"kept up to the bound", "abcdefgh\n", "abcdefgX\n", 3, false, "abc", "abc", 8, 8, 7, "", ""},
    {"same beyond the bound", "abcdefgh", "abcdefgh", 3, true, "abc", "abc", 8, 8, 8, "", ""},
    {"nothing kept", "ab\n", "ax\n", 0, false, "", "", 2, 2, 1, "", ""},
    {"zero bytes kept", zeros("a\0b\n", 4), zeros("a\0c\n", 4), 9, false, zeros("a\0b", 3), zeros("a\0c", 3), 3, 3, 2, "", ""},
    {"same lines of zero bytes", zeros("\0\0\n", 3), zeros("\0\0", 2), 9, true, zeros("\0\0", 2), zeros("\0\0", 2), 2, 2, 2, "", ""},
};

class ReadFirstLines : public testing::TestWithParam<FirstLinesRow> {};

TEST_P(ReadFirstLines, ComparesAndKeepsWhatTheMessageShows) {
    const FirstLinesRow& row = GetParam();
    BytesStream answer(row.answer, modeAnswer, "ans.txt");
    BytesStream output(row.output);
    const FirstLines lines = readFirstLines(answer.in, output.in, row.keep, row.keep);
    EXPECT_EQ(lines.same, row.same);
    EXPECT_EQ(lines.expected, row.expected);
    EXPECT_EQ(lines.found, row.found);
    EXPECT_EQ(lines.expectedLength, row.expectedLength);
    EXPECT_EQ(lines.foundLength, row.foundLength);
    EXPECT_EQ(lines.firstDifference, row.firstDifference);
    EXPECT_EQ(restOf(answer.in), row.answerRest);
    EXPECT_EQ(restOf(output.in), row.outputRest);
    // The runs with small blocks must read in them, whatever ran before.
    EXPECT_EQ(answer.in.blockBytes(), blockSizeOfTheRun());
    EXPECT_EQ(output.in.blockBytes(), blockSizeOfTheRun());
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadFirstLines, testing::ValuesIn(firstLinesRows), ROW_NAMES);

// Lines far longer than a block, each side cut into blocks of its own size, so
// that the two streams' block ends never meet; against two whole reads.
TEST(ReadFirstLines, LongLinesInBlocksOfTheirOwnSizes) {
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        std::string line(random() % 3000, 'a');
        // Index 3 picks the zero byte. None of the four ends a line, so the generated text stays
        // one line.
        for (auto& c : line) c = "abc\0"[random() % 4];
        std::string other = line;
        // Flipping the lowest bit turns 'a' into '`', 'b' into 'c', 'c' into 'b' and 0 into 1: a
        // sure difference that is still no line end.
        if (!other.empty() && random() % 2) other[random() % other.size()] ^= 1;
        if (random() % 3 == 0) other.push_back('q');
        const std::string answerBytes = line + "\r\nrest", outputBytes = other + "\n";
        ScopedBlockSize answerSize(1 + random() % 40);
        BytesStream answer(answerBytes, modeAnswer, "ans.txt");
        // Set only after the answer's stream is built, so that each stream is made under its own
        // size.
        ScopedBlockSize outputSize(1 + random() % 40);
        BytesStream output(outputBytes);
        // Bounds up to 3,199 exceed the longest line of 3,000 bytes, so lines are kept both cut
        // and whole; a window of 0 keeps nothing.
        const std::size_t keep = random() % 3200, keepFound = random() % 3200, window = random() % 64;
        const FirstLines lines = readFirstLines(answer.in, output.in, keep, keepFound, nullptr, window);
        ASSERT_EQ(lines.same, line == other);
        ASSERT_EQ(lines.expected, keptOfLine(line, keep));
        ASSERT_EQ(lines.found, keptOfLine(other, keepFound));
        ASSERT_EQ(lines.expectedLength, line.size());
        ASSERT_EQ(lines.foundLength, other.size());
        // Given both ends, mismatch stops at the shorter line, so an appended 'q' alone puts the
        // difference at line.size().
        const auto firstDifference = std::mismatch(line.begin(), line.end(), other.begin(), other.end()).first - line.begin();
        ASSERT_EQ(lines.firstDifference, static_cast<std::uint64_t>(firstDifference));
        // The window around the difference, kept as the read passed it.
        const std::size_t from = static_cast<std::size_t>(firstDifference) < window / 2 ? 0 : firstDifference - window / 2;
        // The window starts half its width before the difference, or at 0 where that would wrap
        // below zero: a difference at 100 with a window of 20 starts at 90, one at 5 starts at 0.
        ASSERT_EQ(lines.aroundFrom, from);
        // substr shortens a window that runs past the end: equal lines of 95 bytes and a window of
        // 20 start at 85 and give ten bytes.
        ASSERT_EQ(lines.expectedAround, from < line.size() ? line.substr(from, window) : "");
        ASSERT_EQ(lines.foundAround, from < other.size() ? other.substr(from, window) : "");
        // The CR and LF behind the answer's line are both consumed, even when a block ends between
        // them.
        ASSERT_EQ(restOf(answer.in), "rest");
        ASSERT_EQ(restOf(output.in), "");
    }
}

}  // namespace
