// The canonical layout's scan on in-memory files, also with blocks of a few
// bytes: the line and the byte of a fault are counted right however the
// lines, the tokens and the runs of blanks straddle the blocks' ends.
#include "answer/canonical_layout.h"
#include "tests/support/memory_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string segmentLines(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += std::to_string(i) + " " + std::to_string(-i - 1) + " 2147483647 -2147483648\n";
    return lines;
}

// Gives the fault's message, or "none" for a valid layout. With a null pointLine other first lines
// pass too; with one given, the first line must be that text or "Impossible".
std::string faultOf(const std::string& answer, const std::string* pointLine = nullptr) {
    BytesStream stream(answer, modeAnswer, "answer.txt");
    const std::optional<LayoutFault> fault = findLayoutFault(stream.in, pointLine);
    return fault ? fault->message() : "none";
}

TEST(CanonicalLayout, FaultsAreCountedAcrossBlockEnds) {
    const std::string segments = segmentLines(1000);
    EXPECT_EQ(faultOf("Point\n1000\n" + segments), "none");
    EXPECT_EQ(faultOf("Impossible\n1000\n" + segments), "none");
    EXPECT_EQ(faultOf("Point\n1001\n" + segments + "7 7 7 7 \n"),
              "line 1003, byte 8: expected no blank at the end of a line, found a space (0x20)");
    // Of a long run of blanks the first one is named, at byte 8, wherever the run ends.
    EXPECT_EQ(faultOf("Point\n1\n0 0 1 1" + std::string(100, ' ') + "\t\n"),
              "line 3, byte 8: expected no blank at the end of a line, found a space (0x20)");
    // Byte 4 is the one space allowed, so the fault is at byte 5.
    EXPECT_EQ(faultOf("Point\n1\n0 0" + std::string(100, ' ') + "1 1\n"),
              "line 3, byte 5: expected an integer after one space, found a space (0x20)");
    EXPECT_EQ(faultOf(std::string(100, 'x') + " \n0\n"),
              "line 1, byte 101: expected no blank at the end of a line, found a space (0x20)");
    // Blanks inside the first line, even two in a row, are no fault; only one at its end is.
    EXPECT_EQ(faultOf("a b  c\n2\n" + segmentLines(2)), "none");
    const std::string longLine(300, 'P');
    EXPECT_EQ(faultOf(longLine + "\n0\n", &longLine), "none");
    // The line is refused as a whole, hence byte 1 although the extra Q is byte 301. Each quote
    // keeps 44 bytes, leaving 300 - 44 = 256 and 301 - 44 = 257.
    EXPECT_EQ(faultOf(longLine + "Q\n0\n", &longLine),
              "line 1, byte 1: expected the first line \"" + std::string(44, 'P') +
                  "\xE2\x80\xA6 [256 more bytes]\" or \"Impossible\", found \"" + std::string(44, 'P') +
                  "\xE2\x80\xA6 [257 more bytes]\"");
}

TEST(CanonicalLayout, ClaimIsToldOnceTheFirstLineIsWhole) {
    BytesStream point("Point\n-1\n", modeAnswer, "answer.txt");
    EXPECT_EQ(findLayoutFault(point.in, nullptr)->impossible, std::optional<bool>(false));
    BytesStream impossible("Impossible\n\n", modeAnswer, "answer.txt");
    EXPECT_EQ(findLayoutFault(impossible.in, nullptr)->impossible, std::optional<bool>(true));
    BytesStream cut("Impossible", modeAnswer, "answer.txt");
    EXPECT_EQ(findLayoutFault(cut.in, nullptr)->impossible, std::nullopt);
}

}  // namespace
