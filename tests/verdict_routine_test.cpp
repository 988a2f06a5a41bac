/*
 * Each verdict runs in a child process of its own, which binds the streams it needs, calls quit or
 * quitf, and is matched on its exit status and its whole text. A binding made in one child is
 * therefore gone in the next, so every statement has to set up its own streams. The tests go from
 * the table of results through the check for leftover output and the blame by stream role to the
 * treatment of the message itself.
 */
#include "tests/support/memory_stream.h"
#include "tests/support/verdict_death.h"

#include "harness/globals.h"
#include "verdict/verdict.h"
#include "verdict/verdict_routine.h"

#include <cstdio>

namespace {

TEST(ResultTableDeathTest, NoRowPastTheFinalResults) {
    EXPECT_DEATH(resultRow(4), "");
    EXPECT_DEATH(resultRow(-1), "");
    constexpr ExitStatuses statuses = {10, 11, 12, 13};
    // The result code is the index into the four statuses: presentation error is 2, so it picks
    // 12, the third.
    EXPECT_EQ(statuses.of(resultPresentationError), 12);
    EXPECT_DEATH(statuses.of(4), "");
    EXPECT_DEATH(statuses.of(-1), "");
}

TEST(VerdictDeathTest, AcceptsWhenOnlyBlanksOrAnEndMarkRemain) {
    for (const char* rest : {"", " \t\r\n", " \x1a junk", "\n\xff" "junk"}) {
        EXPECT_VERDICT(
            {
                bindBytes(ouf, rest, modeOutput, "output.txt");
                quit(resultOk, "");
            },
            0, "ok \n")
            << rest;
    }
}

TEST(VerdictDeathTest, ExtraOutputDropsTheCallersMessage) {
    // The 5 left after the blanks turns an accepting call into exit 4, and "Impossible" appears
    // nowhere in the text.
    EXPECT_VERDICT(
        {
            bindBytes(ouf, " \n 5", modeOutput, "output.txt");
            quit(resultOk, "Impossible");
        },
        4, "wrong output format Extra information in the output file\n");
}

TEST(VerdictDeathTest, RoleDecidesWhoIsBlamed) {
    EXPECT_VERDICT(
        {
            bindBytes(ouf, "", modeOutput, "output.txt");
            quit(ouf, resultPresentationError, "Bad");
        },
        4, "wrong output format Bad\n");
    EXPECT_VERDICT(
        {
            bindBytes(ans, "", modeAnswer, "answers/ans.txt");
            quit(ans, resultPresentationError, "Bad");
        },
        6, "FAIL Bad (answers/ans.txt)\n");
    // Even an accepting verdict on the jury's side is a fault of the jury's files.
    EXPECT_VERDICT(
        {
            bindBytes(inf, "", modeInput, "input.txt");
            quit(inf, resultOk, "fine");
        },
        6, "FAIL fine (input.txt)\n");
    // No stream is bound in this child, and the expected text names no file.
    EXPECT_VERDICT(quit(ans, resultFail, "Broken"), 6, "FAIL Broken\n");
}

TEST(VerdictDeathTest, FailBeforeAnyBindingUsesNoRoleOrName) {
    EXPECT_VERDICT(quit(resultFail, "usage"), 6, "FAIL usage\n");
}

TEST(VerdictDeathTest, MessageIsNeverAFormatAndEndsAtItsZeroByte) {
    EXPECT_VERDICT(quit(resultFail, "100%s %d %n"), 6, "FAIL 100%s %d %n\n");
    EXPECT_VERDICT(
        {
            bindBytes(ouf, "", modeOutput, "output.txt");
            quit(resultWrongAnswer, std::string("ab\0cd", 5));
        },
        5, "wrong answer ab\n");
}

TEST(VerdictDeathTest, QuitfFormatsAndCutsAtTwoMebibytes) {
    const std::string longText(3 * 1024 * 1024, 'q');
    std::string cut = "wrong answer <" + longText;
    // The prefix "wrong answer " takes 13 bytes and the message keeps 2097151, one less than 2
    // MiB: the "<" and 2097150 of the q's, so the closing ">" is lost.
    cut.resize(13 + 2097151);
    EXPECT_VERDICT(
        {
            bindBytes(ouf, "", modeOutput, "output.txt");
            quitf(resultWrongAnswer, "<%s>", longText.c_str());
        },
        5, cut + "\n");
    EXPECT_VERDICT(quitf(resultFail, "%d-%s", 42, "x"), 6, "FAIL 42-x\n");
}

}  // namespace
