// checker-icpc end to end: the team's output on standard input, the exit
// statuses 42 and 43, and every file of the folder after the run, so that
// nothing appears outside the feedback folder.
#include "tests/support/checker_case.h"
#include "tests/support/help_golden.h"
#include "tests/support/repeated_text.h"
#include "tests/support/task_fixtures.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

namespace {

using Input = ProcessOptions::Input;

// After the verdict line of a judged point: the point as read, then the figures.
const std::string insideFigures =
    "the point (5, 5) as read\n"
    "largest signed distance: -5.0000000000\n"
    "given by segment 1 of 4, from (0, 0) to (10, 0)\n"
    "beyond the tolerance of 0 of 4 segments\n";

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

// A square 4e9 wide: every segment lies farther left of its centre than the
// -1e9 that the task's own count starts from.
const char wideSquare[] =
    "inside\n4\n-2000000000 -2000000000 2000000000 -2000000000\n2000000000 -2000000000 2000000000 2000000000\n"
    "2000000000 2000000000 -2000000000 2000000000\n-2000000000 2000000000 -2000000000 -2000000000\n";
const std::string wideSquareFigures =
    "the point (0, 0) as read\n"
    "largest signed distance: -2000000000.0000000000\n"
    "given by segment 1 of 4, from (-2000000000, -2000000000) to (2000000000, -2000000000)\n"
    "beyond the tolerance of 0 of 4 segments\n";

// The point as read comes first after the verdict line, each coordinate as
// "%.17g" prints it: the jury sees what the reader made of the team's text.
const char segmentAlongX[] = "Point\n1\n0 0 1 0\n";
const std::string pointBelowFigures =
    "the point (3, -2) as read\n"
    "largest signed distance: 2.0000000000\n"
    "given by segment 1 of 1, from (0, 0) to (1, 0)\n"
    "beyond the tolerance of 1 of 1 segments\n";

const CheckerCase cases[] = {
    validated("help with a suffix is the input file", pointInside, squareAnswer, {"--help=1", "ans.txt", "fb"}, 42)
        .leaving({{"fb/judgemessage.txt", "ok \n" + insideFigures}, picture}),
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
        .withErr("FAIL " + goldenUsage("checker-icpc") + "\n")
        .leaving({}),
    validated("first line of three megabytes is cut at the cap", firstLine + "\n", "a\n0\n", 43)
        .leaving({{"fb/judgemessage.txt", cutMessage}}),
    validated("figures of the true largest distance", "inside\n0 0\n", wideSquare, 42)
        .leaving({{"fb/judgemessage.txt", "ok \n" + wideSquareFigures}, picture}),
    validated("point as read", "Point\n3 -2", segmentAlongX, 43)
        .leaving({{"fb/judgemessage.txt", "wrong answer Given point is too far from nearest answer-point\n" +
                                              pointBelowFigures},
                  picture}),
    validated("point as read, not as written", "Point\n3.0 -2e0\n", segmentAlongX, 43)
        .leaving({{"fb/judgemessage.txt", "wrong answer Given point is too far from nearest answer-point\n" +
                                              pointBelowFigures},
                  picture}),
    // Never judged against the segments, so no figures and no picture; the
    // line shows the reader's infinity of an overflow and the sign of a NaN.
    validated("non-finite point as read", "Point\n-nan 1e999\n", segmentAlongX, 43)
        .leaving({{"fb/judgemessage.txt",
                   "wrong answer Given point has a non-finite coordinate\nthe point (-nan, inf) as read\n"}}),
    validated("team output is a folder", "", squareAnswer, 1)
        .withInput(Input::file, "fb")
        .leaving({{"fb/judgeerror.txt", "FAIL Can not read the output file (standard input)\n"}}),
    validated("missing answer file", pointInside, "", {"input.txt", "no-answer.txt", "fb"}, 1)
        .leaving({{"fb/judgeerror.txt", "FAIL Expected line (no-answer.txt)\n"}}),
    // Far past all that is kept of either line, the read still knows where they
    // part and what stands around it.
    validated("first lines that differ past all that is kept of them", firstLine + "b\n5 5\n", firstLine + "a\n0\n", 43)
        .leaving({{"fb/judgemessage.txt", "wrong answer expected " + std::string(953, 'x') +
                                              "\xE2\x80\xA6 [2096189 more bytes]\n"
                                              "first lines differ at byte 3145728; from byte 3145708, expected \"" +
                                              std::string(20, 'x') + "a\", found \"" + std::string(20, 'x') + "b\"\n"}}),
    validated("first line of two-byte characters is cut between them", times(e, 1000) + "\n", "a\n0\n", 43)
        .leaving({{"fb/judgemessage.txt", cutBetweenCharacters}}),
    validated("jury's control bytes in the first line", pointInside, std::string("\x1B[2J") + squareAnswer, 43)
        .leaving({{"fb/judgemessage.txt", "wrong answer expected \\x1B[2Jinside, found inside\n" +
                                              differenceAtStart("\\x1B[2Jinside", "inside")}}),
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
    inFolderHolding(validated("stale picture and verdict removed on a judge error", pointInside, malformedAnswer, 1),
                    {{"fb/judgeimage.svg", "old"}, {"fb/judgemessage.txt", "ok \n"}})
        .leaving({{"fb/judgeerror.txt", "FAIL Expected integer, but \"xyz\" found (ans.txt)\n"}})
        .removing({"fb/judgeimage.svg", "fb/judgemessage.txt"}),
    // A picture past the file size limit is left out, and removed; the verdict stands.
    inFolderHolding(validated("picture past the file size limit leaves the verdict", pointInside, squareAnswer, 42),
                    {{"fb/judgeimage.svg", "old"}})
        .withFileSizeLimit(512)
        .leaving({{"fb/judgemessage.txt", "ok \n" + insideFigures + "Can not write the picture to fb/judgeimage.svg\n"}})
        .removing({"fb/judgeimage.svg"})
        .leftOutOnWindows("a file size limit of POSIX, which Wine meets with a short write that it reports as whole"),
    validated("verdict past the file size limit is a judge error", firstLine + "\n", "a\n0\n", 1)
        .withFileSizeLimit(100)
        .leaving({{"fb/judgeerror.txt", "FAIL Can not write to fb/judgemessage.txt\n"}})
        .leftOutOnWindows("a file size limit of POSIX, which Wine meets with a short write that it reports as whole"),
    // No feedback file is one of the files read: the judge error goes to
    // standard error, and the folder is left as it is.
    inFolderHolding(validated("answer named as judgemessage.txt", pointInside, "",
                              {"input.txt", "fb/judgemessage.txt", "fb"}, 1),
                    {{"fb/judgemessage.txt", squareAnswer}})
        .withErr("FAIL Two of the files named are one: the answer file \"fb/judgemessage.txt\" and the feedback file "
                 "\"fb/judgemessage.txt\"\n")
        .leaving({}),
    validated("answer named as judgeimage.svg through a link", pointInside, squareAnswer, 1)
        .withHardLink("fb/judgeimage.svg", "ans.txt")
        .withErr("FAIL Two of the files named are one: the answer file \"ans.txt\" and the feedback file "
                 "\"fb/judgeimage.svg\"\n")
        .leaving({{"fb/judgeimage.svg", squareAnswer}})
        .leftOutOnWindows("a POSIX link: the Windows build compares full paths, as its C runtime has no inodes"),
    validated("input named as judgeerror.txt", pointInside, squareAnswer, {"fb/judgeerror.txt", "ans.txt", "fb"}, 1)
        .withErr("FAIL Two of the files named are one: the input file \"fb/judgeerror.txt\" and the feedback file "
                 "\"fb/judgeerror.txt\"\n")
        .leaving({}),
    inFolderHolding(validated("stale verdict removed on a bad call", pointInside, squareAnswer,
                              {"input.txt", "ans.txt", "fb", "float_tolerance"}, 1),
                    {{"fb/judgemessage.txt", "ok \n"}})
        .leaving({{"fb/judgeerror.txt", "FAIL Unknown flag: \"float_tolerance\"\n"}})
        .removing({"fb/judgemessage.txt"}),
};

class IcpcContract : public testing::TestWithParam<CheckerCase> {};

TEST_P(IcpcContract, RunEndsAsTheValidatorContractSays) { expectCheckerCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, IcpcContract, testing::ValuesIn(cases), ROW_NAMES);

}  // namespace
