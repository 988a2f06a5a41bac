// The double reader keeps a bounded summary of a token in place of the token:
// it must read every token as glibc's sscanf "%lf" reads the whole of it, at
// every block size, and refuse what sscanf refuses with the same message.
#include "oracle/reader_ops.h"
#include "tests/support/memory_stream.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// The block reader against the reference, which reads the token whole and
// hands it to sscanf, at block sizes that split the token everywhere.
void expectReadAsTheReference(const std::string& bytes, std::vector<std::size_t> blocks = {1, 2, 3, 7, 64 * 1024}) {
    for (std::size_t block : blocks) {
        SCOPED_TRACE(testing::Message() << "block of " << block);
        ScopedBlockSize size(block);
        BytesStream fast(bytes);
        std::string copy = bytes;
        ReferenceStream reference(fmemopen(copy.data(), copy.size(), "rb"));
        {
            CatchRefusals catching;
            for (int i = 0; i < 2; ++i) ASSERT_EQ(applyOp(fast.in, ReaderOp::readReal), applyOp(reference, ReaderOp::readReal));
        }
        EXPECT_EQ(restOf(fast.in), reference.rest());
        std::fclose(reference.file);
    }
}

struct SummaryRow {
    std::string what;
    std::string bytes;  // two tokens, or fewer: the reads must match all the way
};

PRINTS_AS_WHAT(SummaryRow)


// 2^-1074 and the halfway point between 1 and the next double have hundreds
// of significant digits; a token just past or just short of such a point
// rounds the other way only by a digit far beyond those kept.
const std::string halfAfterOne = "1.00000000000000011102230246251565404236316680908203125";
const std::string smallestHalf =
    "2.4703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081799618989828234772"
    "285886546332835517796989819938739800539093906315035659515570226392290858392449105184435931802849936536152500319370"
    "457678249219365623669863658480757001585769269903706311928279558551332927834338409351978015531246597263579574622766"
    "465272827220056374006485499977096599470454020828166226237857393450736339007967761930577506740176324673600968951340"
    "535537458516661134223766678604162159680461914467291840300530057530849048765391711386591646239524912623653881879636"
    "239373280423891018672348497668235089863388587925628302755995657524455507255189313690836254779186948667994968324049"
    "705821028513185451396213837722826145437693412532098591327667236328125e-324";

const SummaryRow summaryRows[] = {
    {"plain numbers", "3 -4.25"},
    {"exponents of every form", "1e5 2.5E-3x"},
    {"exponent with no digit", "7e 7e+"},
    {"point first, point last", ".5 5."},
    {"point alone and before a letter", ". .e1"},
    {"signs alone", "- +"},
    {"words in any case", "NaN -InFiNiTy"},
    {"words cut short", "na infinit"},
    {"inf before other letters", "infx infinityz"},
    {"vertical tab and form feed before the sign", "\v\f-2 \v"},
    {"zero bytes end the number", std::string("5\0" "9 \0" "1", 7)},
    {"hexadecimal", "0x1.8p1 -0XaBp-3"},
    {"hexadecimal with no digit", "0x. 0x.p9"},
    {"hexadecimal refused", "0xg 0x"},
    {"hexadecimal with many digits", "0x1" + std::string(60, '0') + "1p-240 0x" + std::string(50, 'f') + "p0"},
    {"negative zeros", "-0 -0.000e99"},
    {"overflow and underflow", "1e309 -1e-400"},
    {"exponent of many digits", "1e" + std::string(40, '0') + "3 1e" + std::string(40, '9')},
    {"exponent and integer digits that cancel", "1" + std::string(5000, '0') + "e-5000 0." + std::string(5000, '0') + "1e5001"},
    {"halfway just past, by a far digit", halfAfterOne + std::string(2000, '0') + "1 " + halfAfterOne},
    {"halfway just short, by a far digit", "1.0000000000000001110223024625156540423631668090820312" + std::string(2000, '9')},
    {"smallest half just past", smallestHalf.substr(0, smallestHalf.size() - 5) + "00001e-324 " + smallestHalf},
    {"the digits kept and one more", "0." + std::string(799, '3') + "5 0." + std::string(801, '3') + "5"},
    {"leading zeros before the digits", std::string(3000, '0') + "." + std::string(3000, '0') + "17 0000"},
    {"text after a long number", std::string(900, '9') + "abc 1"},
};

class ReadRealSummary : public testing::TestWithParam<SummaryRow> {};

TEST_P(ReadRealSummary, ReadsAsSscanfReadsTheWholeToken) { expectReadAsTheReference(GetParam().bytes); }

INSTANTIATE_TEST_SUITE_P(Rows, ReadRealSummary, testing::ValuesIn(summaryRows), ROW_NAMES);

// Far longer than the bytes a message quotes, and than the digits kept; too
// long for the tables run again at every small block size.
TEST(LongTokens, NumbersReadAsTheWholeToken) {
    expectReadAsTheReference(std::string(quotedTokenBytes, '0') + "123.5e-2 " + std::string(20 * 1024 * 1024, '9'),
                             {4093, 64 * 1024});
    expectReadAsTheReference("0." + std::string(quotedTokenBytes, '0') + "7e16777300 -" + std::string(quotedTokenBytes, '0'),
                             {64 * 1024});
}

// Tokens drawn from the bytes that change the reading, in short runs that
// meet every form and its ends.
TEST(ReadRealSummary, RandomTokensReadAsSscanf) {
    std::mt19937 random(41);
    const char* pieces[] = {"0", "1", "5", "9", "00000", "99999", ".", "e", "E", "p", "x", "X", "-", "+", "a", "f",
                            "i", "n", "inf", "nan", "inity", "0x", "\v", std::string("\0", 1).c_str()};
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        for (int token = 0; token < 2; ++token) {
            const int count = 1 + static_cast<int>(random() % 6);
            for (int i = 0; i < count; ++i) {
                const std::size_t piece = random() % (sizeof pieces / sizeof pieces[0]);
                bytes += piece + 1 == sizeof pieces / sizeof pieces[0] ? std::string(1, '\0') : pieces[piece];
            }
            bytes += ' ';
        }
        SCOPED_TRACE(testing::Message() << "bytes \"" << bytes << "\"");
        expectReadAsTheReference(bytes, {1, 3, 64 * 1024});
        if (testing::Test::HasFatalFailure()) return;
    }
}

// Long decimals of random digits near the precision of a double, where the
// last kept digit and the sticky one decide.
TEST(ReadRealSummary, RandomLongDecimalsReadAsSscanf) {
    std::mt19937 random(43);
    for (int round = 0; round < 300; ++round) {
        std::string token = std::to_string(random() % 10);
        const std::size_t digits = 790 + random() % 30;
        token += '.';
        for (std::size_t i = 0; i < digits; ++i) token += static_cast<char>('0' + (random() % 7 == 0 ? random() % 10 : 0));
        token += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
        expectReadAsTheReference(token + " " + token.substr(0, token.size() / 2), {5, 64 * 1024});
        if (testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace
