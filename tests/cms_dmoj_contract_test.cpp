// checker-cms and checker-dmoj end to end: the same verdicts told in the words
// of each system, a fail never scored against the contestant.
#include "tests/support/checker_case.h"
#include "tests/support/help_golden.h"
#include "tests/support/repeated_text.h"
#include "tests/support/task_fixtures.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

namespace {

// This checker takes the answer before the output, the reverse of the order in the checker-dmoj
// rows.
const std::vector<std::string> cmsArgs = {"input.txt", "ans.txt", "output.txt"};

// Builds a row for the named executable with all three files present. The input is a lone line
// feed, since no verdict here depends on it.
CheckerCase judgedOn(std::string executable, std::string what, std::string output, std::string answer,
                     std::vector<std::string> args, int status, std::string out) {
    return run(std::move(what), {{"input.txt", "\n"}, {"output.txt", std::move(output)}, {"ans.txt", std::move(answer)}},
               std::move(args), status, std::move(out))
        .on(std::move(executable));
}

// The score goes to standard output and the message to standard error, with status 0 even for a
// wrong answer. In the five megabyte row the shown and the counted bytes make 65,475 + 2,031,653 =
// 2,097,128, fewer than the line has: the message had already been cut to just under 2 MiB before
// the line was.
CheckerCase cms(std::string what, std::string output, std::string answer, int status, std::string out) {
    return judgedOn("checker-cms", std::move(what), std::move(output), std::move(answer), cmsArgs, status, std::move(out));
}

// Here the status carries the verdict: 0 for ok, 1 for a wrong answer, 3 for a fail. In the row
// cut at 64 KiB the count covers the whole line: 1 + 2 * 32,743 bytes shown and 1,934,514 more
// make 2,000,001.
CheckerCase dmoj(std::string what, std::string output, std::string answer, int status, std::string out) {
    return judgedOn("checker-dmoj", "dmoj " + what, std::move(output), std::move(answer), testFiles(), status,
                    std::move(out));
}

const std::string& e = twoByteCharacter;

// Only the exact words ask for help or the version, so "--HELP" or "--version2" is taken as the
// name of an input file, which need not exist. The rows with /dev/zero would never finish if the
// input were read to its end. A fail of checker-cms leaves standard output empty, so no score is
// given. The link named output.txt points to its own name and therefore cannot be opened.
const CheckerCase cases[] = {
    judgedOn("checker-cms", "cms help in another case is the input", pointInside, squareAnswer,
             {"--HELP", "ans.txt", "output.txt"}, 0, "1.0\n")
        .withErr("translate:success\nADMIN_MESSAGE: ok \n"),
    judgedOn("checker-dmoj", "dmoj version with a suffix is the input", pointInside, squareAnswer,
             {"--version2", "output.txt", "ans.txt"}, 0, ""),
    judgedOn("checker-picture", "picture help with a suffix is the input", "Impossible\n", "Impossible\n",
             {"--help=1", "output.txt", "ans.txt", "v.svg"}, 0, "ok Impossible\n")
        .leaving({{"v.svg", std::nullopt}}),
    run("cms output is a folder", {{"input.txt", "\n"}, {"out/keep", ""}, {"ans.txt", squareAnswer}},
        {"input.txt", "ans.txt", "out"}, 1, "")
        .on("checker-cms")
        .withErr("FAIL Can not read the output file (out)\n"),
    judgedOn("checker-cms", "cms bad call", "", "", {"input.txt", "ans.txt"}, 1, "")
        .withErr("FAIL " + goldenUsage("checker-cms") + "\n"),
    judgedOn("checker-cms", "cms never reads the input", pointInside, squareAnswer, {"/dev/zero", "ans.txt", "output.txt"},
             0, "1.0\n")
        .withErr("translate:success\nADMIN_MESSAGE: ok \n"),
    judgedOn("checker-dmoj", "dmoj never reads the input", pointInside, squareAnswer,
             {"/dev/zero", "output.txt", "ans.txt"}, 0, ""),
    run("dmoj output that cannot be opened", {{"input.txt", "\n"}, {"ans.txt", squareAnswer}}, testFiles(), 3,
        "Can not open the output file (output.txt)\n")
        .on("checker-dmoj")
        .withLink("output.txt", "output.txt"),
    judgedOn("checker-dmoj", "dmoj bad call", "", "", {"input.txt"}, 3, goldenUsage("checker-dmoj") + "\n"),

    // 36 bytes of the line's start and 65,475 of the quote leave room for the
    // mark in 64 KiB with the line feed.
    cms("five megabyte first line", std::string(5000000, 'x') + "\n5 5\n", squareAnswer, 0, "0.0\n")
        .withErr("translate:wrong\nADMIN_MESSAGE: wrong answer expected inside, found " + std::string(65475, 'x') +
                 "... [2031653 more bytes]\n"),

    // The message's 2,000,024 bytes: 24 of its start and 32,743 characters fill
    // 65,510 bytes, and one more character would leave no room for the mark.
    dmoj("first line cut between characters at 64 KiB", "x" + times(e, 1000000) + "\n5 5\n", squareAnswer, 1,
         "expected inside, found x" + times(e, 32743) + "\xE2\x80\xA6 [1934514 more bytes]\n"),
};

class OtherContracts : public testing::TestWithParam<CheckerCase> {};

// A row is checked on everything it states: the status, both output streams where given, and the
// files left behind.
TEST_P(OtherContracts, RunEndsAsTheSystemsContractSays) { expectCheckerCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, OtherContracts, testing::ValuesIn(cases), ROW_NAMES);

}  // namespace
