// checker-icpc end to end: the team's output on standard input, the exit
// statuses 42 and 43, and every file of the folder after the run, so that
// nothing appears outside the feedback folder.
#include "tests/support/checker_case.h"
#include "tests/support/repeated_text.h"
#include "tests/support/task_fixtures.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

namespace {

using Input = ProcessOptions::Input;

const std::string insideFigures =
    "largest signed distance: -5.0000000000\n"
    "given by segment 1 of 4, from (0, 0) to (10, 0)\n"
    "beyond the tolerance of 0 of 4 segments\n";
const std::string outsideFigures =
    "largest signed distance: 5.0000000000\n"
    "given by segment 2 of 4, from (10, 0) to (10, 10)\n"
    "beyond the tolerance of 1 of 4 segments\n";

// The team's output goes to standard input from output.txt; the feedback folder is fb.
CheckerCase validated(std::string what, std::string output, std::string answer, std::vector<std::string> args,
                      int status) {
    return run(std::move(what),
               {{"input.txt", "\n"}, {"output.txt", std::move(output)}, {"ans.txt", std::move(answer)}, {"fb/.keep", ""}},
               std::move(args), status, "")
        .on("checker-icpc")
        .withInput(Input::file, "output.txt");
}

CheckerCase validated(std::string what, std::string output, std::string answer, int status) {
    return validated(std::move(what), std::move(output), std::move(answer), {"input.txt", "ans.txt", "fb"}, status);
}

// A judged point leaves a picture too; its bytes are the picture tests' concern.
const std::pair<const std::string, std::optional<std::string>> picture = {"fb/judgeimage.svg", std::nullopt};

// Files that an earlier run may have left in the feedback folder.
CheckerCase inFolderHolding(CheckerCase row, std::map<std::string, std::string> left) {
    row.files.insert(left.begin(), left.end());
    return row;
}

std::string differenceAtStart(const std::string& expected, const std::string& found) {
    return "first lines differ at byte 0; from byte 0, expected \"" + expected + "\", found \"" + found + "\"\n";
}

// The message quotes 2,097,151 bytes; with "wrong answer " the line holds
// 2,097,164, of which 975 are shown, so that the mark fits 1,000 bytes.
const std::string firstLine(3 << 20, 'x');
const std::string cutMessage = "wrong answer expected a, found " + std::string(944, 'x') +
                               "\xE2\x80\xA6 [2096189 more bytes]\n" + differenceAtStart("a", std::string(40, 'x'));

// 473 characters of two bytes after the 31 bytes of the line's start fill 977
// bytes; one more would leave no room for the mark.
const std::string& e = twoByteCharacter;
const std::string cutBetweenCharacters = "wrong answer expected a, found " + times(e, 473) +
                                         "\xE2\x80\xA6 [1054 more bytes]\n" + differenceAtStart("a", times(e, 20));

// A contestant's byte in the first line: the quote ends at a zero byte, the
// figure line shows it, and neither holds a control byte or invalid UTF-8.
CheckerCase contestantByte(const char* what, char byte, const std::string& quoted, const std::string& escaped) {
    return validated(what, std::string("ins") + byte + "de\n5 5\n", squareAnswer, 43)
        .leaving({{"fb/judgemessage.txt",
                   "wrong answer expected inside, found " + quoted + "\n" +
                       "first lines differ at byte 3; from byte 0, expected \"inside\", found \"" + escaped + "\"\n"}});
}

// A square 4e9 wide: every segment lies farther left of its centre than the
// -1e9 that the task's own count starts from.
const char wideSquare[] =
    "inside\n4\n-2000000000 -2000000000 2000000000 -2000000000\n2000000000 -2000000000 2000000000 2000000000\n"
    "2000000000 2000000000 -2000000000 2000000000\n-2000000000 2000000000 -2000000000 -2000000000\n";
const std::string wideSquareFigures =
    "largest signed distance: -2000000000.0000000000\n"
    "given by segment 1 of 4, from (-2000000000, -2000000000) to (2000000000, -2000000000)\n"
    "beyond the tolerance of 0 of 4 segments\n";

const CheckerCase cases[] = {
    validated("accepted", pointInside, squareAnswer, 42).leaving({{"fb/judgemessage.txt", "ok \n" + insideFigures}, picture}),
    validated("wrong answer", pointOutside, squareAnswer, 43)
        .leaving({{"fb/judgemessage.txt", std::string("wrong answer ") + tooFarMessage + "\n" + outsideFigures}, picture}),
    validated("presentation error is a wrong answer", malformedPoint, squareAnswer, 43)
        .leaving({{"fb/judgemessage.txt", "wrong output format Expected double, but \"abc\" found\n"}}),
    validated("malformed answer is a judge error", pointInside, malformedAnswer, 1)
        .leaving({{"fb/judgeerror.txt", "FAIL Expected integer, but \"xyz\" found (ans.txt)\n"}}),
    validated("impossible both ways", "Impossible\n", "Impossible\n", 42)
        .leaving({{"fb/judgemessage.txt", "ok Impossible\n"}}),
    validated("impossible where a point exists", "Impossible\n", squareAnswer, 43)
        .leaving({{"fb/judgemessage.txt",
                   "wrong answer expected inside, found Impossible\n" + differenceAtStart("inside", "Impossible")}}),
    validated("input file is never read", pointInside, squareAnswer, {"/dev/zero", "ans.txt", "fb"}, 42)
        .leaving({{"fb/judgemessage.txt", "ok \n" + insideFigures}, picture}),
    validated("team output on a pipe", "", squareAnswer, 42)
        .withInput(Input::pipe, pointInside)
        .leaving({{"fb/judgemessage.txt", "ok \n" + insideFigures}, picture}),
    validated("standard input closed", pointInside, squareAnswer, 1)
        .withInput(Input::closed)
        .leaving({{"fb/judgeerror.txt", "FAIL Standard input, the team's output, is closed\n"}})
        .leftOutOnWindows("Wine gives a closed descriptor 0 a handle of its own"),
    validated("feedback folder with a slash", pointInside, squareAnswer, {"input.txt", "ans.txt", "fb/"}, 42)
        .leaving({{"fb/judgemessage.txt", "ok \n" + insideFigures}, picture}),
    validated("feedback folder through a longer path", pointInside, squareAnswer, {"input.txt", "ans.txt", "./fb//"},
              42)
        .leaving({{"fb/judgemessage.txt", "ok \n" + insideFigures}, picture}),
    validated("both exact-comparison flags", pointInside, squareAnswer,
              {"input.txt", "ans.txt", "fb", "case_sensitive", "space_change_sensitive"}, 42)
        .leaving({{"fb/judgemessage.txt", "ok \n" + insideFigures}, picture}),
    validated("unknown flag", pointInside, squareAnswer, {"input.txt", "ans.txt", "fb", "float_tolerance", "1e-6"}, 1)
        .leaving({{"fb/judgeerror.txt", "FAIL Unknown flag: \"float_tolerance\"\n"}}),
    validated("missing feedback folder", pointInside, squareAnswer, {"input.txt", "ans.txt", "nowhere"}, 1)
        .withErr("FAIL Feedback folder not found: \"nowhere\"\n")
        .leaving({}),
    validated("feedback folder is a file", pointInside, squareAnswer, {"input.txt", "ans.txt", "ans.txt"}, 1)
        .withErr("FAIL Feedback folder not found: \"ans.txt\"\n")
        .leaving({}),
    validated("too few arguments", pointInside, squareAnswer, {"input.txt", "ans.txt"}, 1)
        .withErr("FAIL Usage: checker-icpc input_file answer_file feedback_dir [flags...] < team_output\n")
        .leaving({}),
    validated("first line of three megabytes is cut at the cap", firstLine + "\n", "a\n", 43)
        .leaving({{"fb/judgemessage.txt", cutMessage}}),
    validated("figures of the true largest distance", "inside\n0 0\n", wideSquare, 42)
        .leaving({{"fb/judgemessage.txt", "ok \n" + wideSquareFigures}, picture}),
    validated("just inside the tolerance, far from the origin", "Point\n386304573.0980093 192572862.1949962\n",
              "Point\n1\n201356113 -252274706 533400027 546374429\n", 42)
        .leaving({{"fb/judgemessage.txt",
                   "ok \nlargest signed distance: 0.0000099893\n"
                   "given by segment 1 of 1, from (201356113, -252274706) to (533400027, 546374429)\n"
                   "beyond the tolerance of 0 of 1 segments\n"},
                  picture}),
    validated("farther than any double", "p\n1.7e308 -1.7e308\n", "p\n1\n0 0 2 2\n", 43)
        .leaving({{"fb/judgemessage.txt", std::string("wrong answer ") + tooFarMessage +
                                              "\nlargest signed distance: inf\n"
                                              "given by segment 1 of 1, from (0, 0) to (2, 2)\n"
                                              "beyond the tolerance of 1 of 1 segments\n"},
                  picture}),
    validated("empty answer file is a judge error", pointInside, "", 1)
        .leaving({{"fb/judgeerror.txt", "FAIL Answer file is empty (ans.txt)\n"}}),
    validated("zero byte inside a coordinate is a judge error", pointInside, std::string("inside\n1\n0 0\0" "9 0 1\n", 19),
              1)
        .leaving({{"fb/judgeerror.txt", "FAIL Expected integer, but \"0\" found (ans.txt)\n"}}),
    validated("team output is a folder", "", squareAnswer, 1)
        .withInput(Input::file, "fb")
        .leaving({{"fb/judgeerror.txt", "FAIL Can not read the output file (standard input)\n"}}),
    validated("missing answer file", pointInside, "", {"input.txt", "no-answer.txt", "fb"}, 1)
        .leaving({{"fb/judgeerror.txt", "FAIL Expected line (no-answer.txt)\n"}}),
    validated("first line of two-byte characters is cut between them", times(e, 1000) + "\n", "a\n", 43)
        .leaving({{"fb/judgemessage.txt", cutBetweenCharacters}}),
    contestantByte("zero byte in the first line", '\0', "ins", "ins\\x00de"),
    contestantByte("escape byte in the first line", '\x1B', "ins\\x1Bde", "ins\\x1Bde"),
    contestantByte("stray continuation byte in the first line", '\x80', "ins\\x80de", "ins\\x80de"),
    contestantByte("byte 0xFF ends the file in the first line", '\xFF', "ins", "ins"),
    validated("jury's control bytes in the first line", pointInside, std::string("\x1B[2J") + squareAnswer, 43)
        .leaving({{"fb/judgemessage.txt", "wrong answer expected \\x1B[2Jinside, found inside\n" +
                                              differenceAtStart("\\x1B[2Jinside", "inside")}}),
    validated("jury's invalid byte in a fail", pointInside, "inside\n1\n0 0 1 \x80\n", 1)
        .leaving({{"fb/judgeerror.txt", "FAIL Expected integer, but \"\\x80\" found (ans.txt)\n"}}),
    validated("empty flags from doubled and trailing blanks", pointInside, squareAnswer,
              {"input.txt", "ans.txt", "fb", "case_sensitive", "", "space_change_sensitive", ""}, 42)
        .leaving({{"fb/judgemessage.txt", "ok \n" + insideFigures}, picture}),
    inFolderHolding(validated("picture that cannot be written leaves the verdict", pointInside, squareAnswer, 42),
                    {{"fb/judgeimage.svg/.keep", ""}})
        .leaving({{"fb/judgemessage.txt", "ok \n" + insideFigures + "Can not write the picture to fb/judgeimage.svg\n"}}),
    inFolderHolding(validated("stale picture and judge error removed", "Impossible\n", "Impossible\n", 42),
                    {{"fb/judgeimage.svg", "old"}, {"fb/judgeerror.txt", "old"}})
        .leaving({{"fb/judgemessage.txt", "ok Impossible\n"}})
        .removing({"fb/judgeimage.svg", "fb/judgeerror.txt"}),
    inFolderHolding(validated("stale judge error removed beside a new picture", pointInside, squareAnswer, 42),
                    {{"fb/judgeerror.txt", "old"}})
        .leaving({{"fb/judgemessage.txt", "ok \n" + insideFigures}, picture})
        .removing({"fb/judgeerror.txt"}),
    inFolderHolding(validated("stale picture removed on a judge error", pointInside, malformedAnswer, 1),
                    {{"fb/judgeimage.svg", "old"}})
        .leaving({{"fb/judgeerror.txt", "FAIL Expected integer, but \"xyz\" found (ans.txt)\n"}})
        .removing({"fb/judgeimage.svg"}),
};

class IcpcContract : public testing::TestWithParam<CheckerCase> {};

TEST_P(IcpcContract, RunEndsAsTheValidatorContractSays) { expectCheckerCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, IcpcContract, testing::ValuesIn(cases), ROW_NAMES);

}  // namespace
