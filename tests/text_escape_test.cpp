// The renderings for judging systems that keep the verdict as text: escapes,
// cuts between characters with their mark, and the line that shows where two
// first lines part, and the bound of what a judged point adds. Validity is
// checked with the C library's own UTF-8 decoder.
#include "verdict/text_escape.h"
#include "verdict/xml_escape.h"
#include "verdict/result_codes.h"
#include "verdict/verdict.h"
#include "verdict/bounded_text.h"
#include "checker/verdict_text.h"
#include "icpc/domjudge_limits.h"
#include "tests/support/memory_stream.h"
#include "tests/support/repeated_text.h"
#include "stream/first_lines.h"

#include <gtest/gtest.h>
#include <cfloat>
#include <cstdint>
#include <iconv.h>
#include <random>

namespace {

// The independent judge of "valid UTF-8": iconv refuses any ill-formed sequence.
bool decodesAsUtf8(const std::string& text) {
    iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
    std::string in = text;
    std::string out(4 * text.size() + 4, '\0');
    char* inAt = in.data();
    char* outAt = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    const bool decoded = iconv(converter, &inAt, &inLeft, &outAt, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    return decoded && inLeft == 0;
}

bool holdsControlByte(const std::string& text) {
    for (unsigned char byte : text) {
        if (byte < 0x20 || byte == 0x7F) return true;
    }
    return false;
}

// Reads every \xNN back into its byte: for texts without a backslash of their
// own, escaping loses nothing.
std::string unescaped(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x') {
            bytes += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

struct EscapeRow {
    const char* what;
    std::string text;
    std::string utf8;
    std::string ascii;
};

const EscapeRow escapeRows[] = {
    {"plain text", "expected Point, found 1 2", "expected Point, found 1 2", "expected Point, found 1 2"},
    {"zero byte", std::string("a\0b", 3), "a\\x00b", "a\\x00b"},
    {"escape, bell, tab, line feed, delete", "\x1B[2J\x07\t\n\x7F", "\\x1B[2J\\x07\\x09\\x0A\\x7F",
     "\\x1B[2J\\x07\\x09\\x0A\\x7F"},
    {"stray continuation byte and 0xFF", "\x80x\xFF", "\\x80x\\xFF", "\\x80x\\xFF"},
    {"two, three and four byte characters", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
     "\\xC3\\xA9\\xE2\\x82\\xAC\\xF0\\x9F\\x98\\x80"},
    {"no-break space is kept, a C1 control is not", "\xC2\xA0\xC2\x9B", "\xC2\xA0\\xC2\\x9B", "\\xC2\\xA0\\xC2\\x9B"},
    // Each would show the text after it in another order than its bytes.
    {"every direction override and isolate",
     "\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x80\xAE"
     "\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9",
     "\\xE2\\x80\\xAA\\xE2\\x80\\xAB\\xE2\\x80\\xAC\\xE2\\x80\\xAD\\xE2\\x80\\xAE"
     "\\xE2\\x81\\xA6\\xE2\\x81\\xA7\\xE2\\x81\\xA8\\xE2\\x81\\xA9",
     "\\xE2\\x80\\xAA\\xE2\\x80\\xAB\\xE2\\x80\\xAC\\xE2\\x80\\xAD\\xE2\\x80\\xAE"
     "\\xE2\\x81\\xA6\\xE2\\x81\\xA7\\xE2\\x81\\xA8\\xE2\\x81\\xA9"},
    // Their neighbours are kept: U+200E, U+2029, U+202F, U+2065 and U+206A.
    {"neighbours of the overrides", "\xE2\x80\x8E\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA",
     "\xE2\x80\x8E\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA",
     "\\xE2\\x80\\x8E\\xE2\\x80\\xA9\\xE2\\x80\\xAF\\xE2\\x81\\xA5\\xE2\\x81\\xAA"},
    {"overlong slash", "\xC0\xAF", "\\xC0\\xAF", "\\xC0\\xAF"},
    {"overlong three-byte form", "\xE0\x80\xAF", "\\xE0\\x80\\xAF", "\\xE0\\x80\\xAF"},
    {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80", "\\xED\\xA0\\x80"},
    {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80", "\\xF4\\x90\\x80\\x80"},
    {"character cut short at the end", "a\xE2\x82", "a\\xE2\\x82", "a\\xE2\\x82"},
    {"character cut short by an ASCII byte", "\xE2\x82z", "\\xE2\\x82z", "\\xE2\\x82z"},
    // Else a line's own "\x80" would read as the escape of byte 0x80.
    {"backslash", "a\\x80\\", "a\\\\x80\\\\", "a\\\\x80\\\\"},
};

class EscapeText : public testing::TestWithParam<EscapeRow> {};

TEST_P(EscapeText, WritesWhatTheFormCannotHoldAsEscapes) {
    EXPECT_EQ(escapeText(GetParam().text, TextForm::utf8), GetParam().utf8);
    EXPECT_EQ(escapeText(GetParam().text, TextForm::printableAscii), GetParam().ascii);
    // A picture shows what the UTF-8 form keeps; a text escaped later is left as read.
    EXPECT_EQ(escapeText(GetParam().text, TextForm::picture), GetParam().utf8);
    EXPECT_EQ(escapeText(GetParam().text, TextForm::asRead), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rows, EscapeText, testing::ValuesIn(escapeRows));

TEST(EscapeText, ThePictureFormAlsoEscapesWhatXmlCannotHold) {
    const std::string nonCharacters = "\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBF\xBD";
    EXPECT_EQ(escapeText(nonCharacters, TextForm::picture), "\\xEF\\xBF\\xBE\\xEF\\xBF\\xBF\xEF\xBF\xBD");
    EXPECT_EQ(escapeText(nonCharacters, TextForm::utf8), nonCharacters);
}

TEST(EscapeText, RandomBytesComeOutValidAndReadBackWhole) {
    std::mt19937 random(17);
    // Mostly bytes that start or continue characters, so that valid ones occur too.
    const unsigned char pool[] = {'a', 0x00, 0x1B, 0x7F, 0x80, 0x9B, 0xA9, 0xBF, 0xC2, 0xC3, 0xE2, 0xED, 0xF0, 0xF4, 0xFF};
    for (int round = 0; round < 2000; ++round) {
        std::string text(random() % 12, '\0');
        for (char& byte : text) byte = static_cast<char>(pool[random() % sizeof pool]);
        const std::string utf8 = escapeText(text, TextForm::utf8);
        ASSERT_TRUE(decodesAsUtf8(utf8)) << utf8;
        ASSERT_FALSE(holdsControlByte(utf8)) << utf8;
        ASSERT_EQ(unescaped(utf8), text);
        const std::string ascii = escapeText(text, TextForm::printableAscii);
        for (unsigned char byte : ascii) ASSERT_TRUE(byte >= 0x20 && byte <= 0x7E) << ascii;
        ASSERT_EQ(unescaped(ascii), text);
    }
}

struct BoundRow {
    const char* what;
    std::string text;
    std::size_t limit;
    TextForm form;
    std::string bounded;
};

const std::string& e = twoByteCharacter;

const BoundRow boundRows[] = {
    {"fits exactly", std::string(40, 'x'), 40, TextForm::utf8, std::string(40, 'x')},
    // The mark of a text of 41 bytes takes 5 + 2 + 12 bytes, which leaves 21.
    {"one byte over", std::string(41, 'x'), 40, TextForm::utf8, std::string(21, 'x') + "\xE2\x80\xA6 [20 more bytes]"},
    {"printable ASCII mark", std::string(41, 'x'), 40, TextForm::printableAscii,
     std::string(21, 'x') + "... [20 more bytes]"},
    {"never inside a character", times(e, 30), 40, TextForm::utf8, times(e, 10) + "\xE2\x80\xA6 [40 more bytes]"},
    {"never inside an escape", "x" + std::string(30, '\x1B'), 40, TextForm::utf8,
     "x" + times("\\x1B", 5) + "\xE2\x80\xA6 [25 more bytes]"},
    {"escapes fit whole", std::string(10, '\x80'), 40, TextForm::utf8, times("\\x80", 10)},
    {"the count counts the text's bytes, not the escapes'", times(e, 30), 40, TextForm::printableAscii,
     times("\\xC3\\xA9", 2) + "\\xC3... [55 more bytes]"},
};

class BoundedText : public testing::TestWithParam<BoundRow> {};

TEST_P(BoundedText, CutsBetweenCharactersAndSaysWhatIsLeftOut) {
    const std::string bounded = boundedText(GetParam().text, GetParam().limit, GetParam().form);
    EXPECT_EQ(bounded, GetParam().bounded);
    EXPECT_LE(bounded.size(), GetParam().limit);
    EXPECT_TRUE(decodesAsUtf8(bounded));
}

INSTANTIATE_TEST_SUITE_P(Rows, BoundedText, testing::ValuesIn(boundRows));

// The start of a longer text, as a reader keeps it: the count is of the
// whole text, and what the start holds whole is whole only when the text is.
TEST(BoundedText, CountsTheWholeTextOfWhichItHoldsTheStart) {
    EXPECT_EQ(boundedText(std::string(64, '7'), 1000, 64, TextForm::asRead),
              std::string(43, '7') + "\xE2\x80\xA6 [957 more bytes]");
    EXPECT_EQ(boundedText(std::string(64, '7'), 65, 64, TextForm::asRead), std::string(45, '7') + "\xE2\x80\xA6 [20 more bytes]");
    EXPECT_EQ(boundedText(std::string(64, '7'), 64, 64, TextForm::asRead), std::string(64, '7'));
    EXPECT_EQ(boundedText("a\\b\x1B", 4, 64, TextForm::asRead), "a\\b\x1B");
    EXPECT_EQ(boundedText(times(e, 40), 80, 40, TextForm::asRead), times(e, 10) + "\xE2\x80\xA6 [60 more bytes]");
}

TEST(BoundedText, AFiveMegabyteLineOfAnyBytesStaysWithinTheLimit) {
    for (const std::string& piece : {std::string("x"), e, std::string("\xFF"), std::string("\xE2\x82")}) {
        const std::string text = times(piece, 5000000 / static_cast<int>(piece.size()));
        for (TextForm form : {TextForm::utf8, TextForm::printableAscii}) {
            const std::string bounded = boundedText(text, 999, form);
            EXPECT_LE(bounded.size(), 999u);
            EXPECT_GE(bounded.size(), 999u - 4);  // no more lost than an escape's width
            EXPECT_TRUE(decodesAsUtf8(bounded));
        }
    }
}

struct DifferenceRow {
    const char* what;
    std::string expected;
    std::string found;
    std::string line;
};

const DifferenceRow differenceRows[] = {
    {"at the start", "Point", "Impossible",
     "first lines differ at byte 0; from byte 0, expected \"Point\", found \"Impossible\"\n"},
    {"a zero byte that cuts the quote", "Point", std::string("Po\0nt", 5),
     "first lines differ at byte 2; from byte 0, expected \"Point\", found \"Po\\x00nt\"\n"},
    {"output shorter", "Point", "Poi", "first lines differ at byte 3; from byte 0, expected \"Point\", found \"Poi\"\n"},
    {"deep in long lines, 20 bytes before it and 20 from it", std::string(3000, 'x') + "a" + std::string(100, 'y'),
     std::string(3000, 'x') + "b" + std::string(100, 'y'),
     "first lines differ at byte 3000; from byte 2980, expected \"" + std::string(20, 'x') + "a" +
         std::string(19, 'y') + "\", found \"" + std::string(20, 'x') + "b" + std::string(19, 'y') + "\"\n"},
    {"a window that starts inside a character", times(e, 30) + "xa", times(e, 30) + "xb",
     "first lines differ at byte 61; from byte 41, expected \"\\xA9" + times(e, 9) + "xa\", found \"\\xA9" +
         times(e, 9) + "xb\"\n"},
    // Past all that is kept of either line for a message's quote.
    {"past the kept start of both lines", std::string(3000000, 'x') + "a" + std::string(100, 'y'),
     std::string(3000000, 'x') + "b",
     "first lines differ at byte 3000000; from byte 2999980, expected \"" + std::string(20, 'x') + "a" +
         std::string(19, 'y') + "\", found \"" + std::string(20, 'x') + "b\"\n"},
    {"output line the start of the answer's", std::string(quitfMessageLimit + 5, 'x'),
     std::string(quitfMessageLimit, 'x'),
     "first lines differ at byte 2097151; from byte 2097131, expected \"" + std::string(25, 'x') + "\", found \"" +
         std::string(20, 'x') + "\"\n"},
};

class FirstLineDifference : public testing::TestWithParam<DifferenceRow> {};

// The two lines read side by side, as the checker reads them, keeping of
// each only what a message quotes and the window around the difference.
FirstLines readLines(const std::string& expected, const std::string& found) {
    BytesStream answer(expected + "\n", modeAnswer, "ans.txt");
    BytesStream output(found + "\n");
    return readFirstLines(answer.in, output.in, quitfMessageLimit, quitfMessageLimit, nullptr,
                          VerdictContract::firstLineShown);
}

TEST_P(FirstLineDifference, GivesTheOffsetAndWhatStandsAroundIt) {
    EXPECT_EQ(firstLineDifference(readLines(GetParam().expected, GetParam().found)), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Rows, FirstLineDifference, testing::ValuesIn(differenceRows));

std::string xmlEscaped(const std::string& text, XmlEncoding encoding) {
    std::string written;
    xmlSafeWrite(written, text.c_str(), encoding);
    return written;
}

TEST(XmlSafeWrite, EscapesMarkupAndReplacesControlBytes) {
    for (XmlEncoding encoding : {XmlEncoding::windows1251, XmlEncoding::utf8}) {
        EXPECT_EQ(xmlEscaped("a<b>&\"c'", encoding), "a&lt;b&gt;&amp;&quot;c'");
        EXPECT_EQ(xmlEscaped("\t\n\r\x01\x1f" " \x7f", encoding), "..... \x7f");
        EXPECT_EQ(xmlEscaped(std::string("a\0b", 3), encoding), "a");
        EXPECT_EQ(xmlEscaped("", encoding), "");
    }
}

// 0x98 is undefined in windows-1251 only: in UTF-8 it continues characters.
TEST(XmlSafeWrite, KeepsHighBytesButTheOneWindows1251LeavesUndefined) {
    std::string high;
    for (int byte = 128; byte <= 255; ++byte) high.push_back(static_cast<char>(byte));
    std::string expected = high;
    expected[0x98 - 128] = '.';
    EXPECT_EQ(xmlEscaped(high, XmlEncoding::windows1251), expected);
    EXPECT_EQ(xmlEscaped(high, XmlEncoding::utf8), high);
}

// The worst case for DOMjudge's 2,000 shown bytes: a verdict line cut at its
// limit, and a difference whose both windows are 40 escapes.
TEST(FirstLineDifference, TheVerdictAndItsFiguresFitWhatTheJuryIsShown) {
    const std::string expected(5000000, '\x80');
    std::string found = expected;
    found[3000] = '\x01';
    const std::string shown =
        boundedVerdictLine(resultWrongAnswer, "expected " + expected.substr(0, quitfMessageLimit), verdictLineLimit,
                           TextForm::utf8) +
        firstLineDifference(readLines(expected, found));
    EXPECT_LE(shown.size(), juryShownBytes);
    EXPECT_TRUE(decodesAsUtf8(shown));
}

// The worst case of a judged point: the longest verdict line it can get, the
// point's two longest coordinates, the widest figures, and the line of a
// picture that could not be written, cut at its limit.
TEST(PointAsRead, TheVerdictThePointAndItsFiguresFitWhatTheJuryIsShown) {
    const std::int32_t corner[4] = {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN};
    PointJudgement judgement;
    judgement.farthest = -DBL_MAX;
    judgement.farthestSegment = 0;
    judgement.segmentCount = INT32_MAX;
    judgement.beyondTolerance = INT32_MAX;
    judgement.segments = corner;
    const std::string shown =
        boundedVerdictLine(resultWrongAnswer, "Given point is too far from nearest answer-point", verdictLineLimit,
                           TextForm::utf8) +
        pointAsRead(-DBL_MAX, -DBL_TRUE_MIN) + pointFigures(judgement) +
        boundedText(std::string(5000, 'p'), verdictLineLimit - 1, TextForm::utf8) + "\n";
    EXPECT_EQ(pointAsRead(-DBL_MAX, -DBL_TRUE_MIN),
              "the point (-1.7976931348623157e+308, -4.9406564584124654e-324) as read\n");
    EXPECT_LE(shown.size(), juryShownBytes);
}

}  // namespace
