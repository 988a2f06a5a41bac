// checker-visualizer end to end: the team's output on standard input, exit 0
// with judgeimage.svg written whatever the verdict, and every file of the
// folder after the run, so that nothing else appears; a bad call or a picture
// that cannot be written exits 1 with the reason on standard error.
#include "tests/support/checker_case.h"
#include "tests/support/help_golden.h"
#include "tests/support/task_fixtures.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

namespace {

using Input = ProcessOptions::Input;

// The team's output goes to standard input from output.txt; the feedback folder is fb.
CheckerCase visualized(std::string what, std::string output, std::string answer, std::vector<std::string> args,
                       int status) {
    return run(std::move(what),
               {{"input.txt", "\n"}, {"output.txt", std::move(output)}, {"ans.txt", std::move(answer)}, {"fb/.keep", ""}},
               std::move(args), status, "")
        .on("checker-visualizer")
        .withInput(Input::file, "output.txt");
}

CheckerCase visualized(std::string what, std::string output, std::string answer) {
    return visualized(std::move(what), std::move(output), std::move(answer), {"input.txt", "ans.txt", "fb"}, 0)
        .leaving({{"fb/judgeimage.svg", std::nullopt}});
}

CheckerCase inFolderHolding(CheckerCase row, std::map<std::string, std::string> left) {
    row.files.insert(left.begin(), left.end());
    return row;
}

const std::string usage = goldenUsage("checker-visualizer") + "\n";

const CheckerCase cases[] = {
    // Whatever the verdict, the picture and nothing else.
    visualized("accepted", pointInside, squareAnswer),
    visualized("wrong answer", pointOutside, squareAnswer),
    visualized("presentation error", malformedPoint, squareAnswer),
    visualized("extra output", "inside\n5 5\nmore\n", squareAnswer),
    visualized("impossible both ways", "Impossible\n", "Impossible\n"),
    visualized("first lines differ", "Impossible\n", squareAnswer),
    visualized("malformed answer", pointInside, malformedAnswer),
    visualized("empty answer file", pointInside, ""),
    visualized("missing answer file", pointInside, "", {"input.txt", "no-answer.txt", "fb"}, 0)
        .leaving({{"fb/judgeimage.svg", std::nullopt}}),
    visualized("team output on a pipe", "", squareAnswer).withInput(Input::pipe, pointOutside),
    visualized("input file is never read", pointInside, squareAnswer, {"/dev/zero", "ans.txt", "fb"}, 0)
        .leaving({{"fb/judgeimage.svg", std::nullopt}}),
    visualized("the package's arguments change nothing", pointInside, squareAnswer,
               {"input.txt", "ans.txt", "fb/", "case_sensitive", "", "anything"}, 0)
        .leaving({{"fb/judgeimage.svg", std::nullopt}}),
    // Bad calls, and a picture that cannot be written.
    visualized("too few arguments", pointInside, squareAnswer, {"input.txt", "ans.txt"}, 1).withErr(usage).leaving({}),
    visualized("missing feedback folder", pointInside, squareAnswer, {"input.txt", "ans.txt", "nowhere"}, 1)
        .withErr("Feedback folder not found: \"nowhere\"\n")
        .leaving({}),
    visualized("feedback folder is a file", pointInside, squareAnswer, {"input.txt", "ans.txt", "ans.txt"}, 1)
        .withErr("Feedback folder not found: \"ans.txt\"\n")
        .leaving({}),
    visualized("standard input closed", pointInside, squareAnswer, {"input.txt", "ans.txt", "fb"}, 1)
        .withInput(Input::closed)
        .withErr("Standard input, the team's output, is closed\n")
        .leaving({})
        .leftOutOnWindows("Wine gives a closed descriptor 0 a handle of its own"),
    inFolderHolding(visualized("picture's place taken by a folder", pointInside, squareAnswer,
                               {"input.txt", "ans.txt", "fb"}, 1),
                    {{"fb/judgeimage.svg/.keep", ""}})
        .withErr("Can not write the picture to \"fb/judgeimage.svg\"\n")
        .leaving({{"fb/judgeimage.svg/.keep", ""}}),
    // The picture is never one of the files read.
    inFolderHolding(visualized("answer named as the picture", pointInside, "", {"input.txt", "fb/judgeimage.svg", "fb"},
                               1),
                    {{"fb/judgeimage.svg", squareAnswer}})
        .withErr("Two of the files named are one: the answer file \"fb/judgeimage.svg\" and the picture "
                 "\"fb/judgeimage.svg\"\n")
        .leaving({}),
    visualized("folder that takes no more bytes", pointInside, squareAnswer, {"input.txt", "ans.txt", "fb"}, 1)
        .withFileSizeLimit(100)
        .withErr("Can not write the picture to \"fb/judgeimage.svg\"\n")
        .leaving({})
        .leftOutOnWindows("a file size limit of POSIX, which Wine meets with a short write that it reports as whole"),
};

class VisualizerContract : public testing::TestWithParam<CheckerCase> {};

TEST_P(VisualizerContract, PictureWrittenWhateverTheVerdict) { expectCheckerCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, VisualizerContract, testing::ValuesIn(cases), ROW_NAMES);

}  // namespace
