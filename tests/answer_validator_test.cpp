// checker-answer and checker-answer-icpc end to end: the report byte for byte,
// the exit status, the files left behind; and every witness they write judged
// by the real checker.
#include "tests/support/checker_case.h"
#include "tests/support/executables.h"
#include "tests/support/run_process.h"
#include "tests/support/task_fixtures.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using Input = ProcessOptions::Input;

CheckerCase validated(std::string what, std::string answer, std::vector<std::string> options, int status,
                      std::string report) {
    std::vector<std::string> args = {"answer.txt"};
    args.insert(args.end(), options.begin(), options.end());
    return run(std::move(what), {{"answer.txt", std::move(answer)}}, std::move(args), status, std::move(report))
        .on("checker-answer");
}

CheckerCase validated(std::string what, std::string answer, int status, std::string report) {
    return validated(std::move(what), std::move(answer), {}, status, std::move(report));
}

CheckerCase withFile(CheckerCase row, const std::string& name, const std::string& bytes) {
    row.files[name] = bytes;
    return row;
}

const std::string squareReport =
    "answer: valid\nclaim: point\nsegments: 4 (0 of zero length)\nregion: area\nbounded: yes\nwitness: 5 5\n";
const std::string pointAnswer = "p\n4\n0 0 1 0\n1 0 0 0\n0 0 0 1\n0 1 0 0\n";
const std::string pointReport =
    "claim: point\nsegments: 4 (0 of zero length)\nregion: degenerate\nbounded: yes\nwitness: 0 0\n";
const std::string noArea = "The region has no area: only points within the tolerance of it are accepted";
const std::string thinStrip = "2\n0 0 2147483647 1\n1 0 -2147483646 -1\n";
const std::string usage =
    "Usage: checker-answer ANSWER [--output OUT] [--segments FILE] [--picture PIC.svg] [--strict]\n";

const CheckerCase cases[] = {
    validated("square", squareAnswer, 0, squareReport),
    validated("square with its output", squareAnswer, {"--output", "out.txt"}, 0, squareReport)
        .leaving({{"out.txt", "inside\n5 5\n"}}),
    validated("square with its picture", squareAnswer, {"--picture", "region.svg"}, 0, squareReport)
        .leaving({{"region.svg", std::nullopt}}),
    validated("square the wrong way round", "p\n4\n0 0 0 10\n0 10 10 10\n10 10 10 0\n10 0 0 0\n", 1,
              "answer: invalid\nclaim: point\nsegments: 4 (0 of zero length)\nregion: empty\n"
              "reason: The region is empty: no point is accepted\n")
        .leaving({}),
    validated("single point is valid with a warning", pointAnswer, 0, "answer: valid\n" + pointReport + "warning: " + noArea + "\n"),
    validated("single point under --strict", pointAnswer, {"--strict"}, 1,
              "answer: invalid\n" + pointReport + "reason: The region has no area, which --strict refuses\n"),
    validated("no segments", "p\n0\n", 0,
              "answer: valid\nclaim: point\nsegments: 0 (0 of zero length)\nregion: area\nbounded: no\nwitness: 0 0\n"),
    validated("zero-length segments only", "p\n2\n3 3 3 3\n-5 7 -5 7\n", 0,
              "answer: valid\nclaim: point\nsegments: 2 (2 of zero length)\nregion: area\nbounded: no\nwitness: -1 5\n"),
    validated("impossible, not checked", "Impossible\n", 0,
              "answer: valid\nclaim: impossible\n"
              "warning: The claim was not checked: no segments were given to check it against\n"),
    validated("impossible with its output", "Impossible\r\n \n", {"--output", "out.txt"}, 0,
              "answer: valid\nclaim: impossible\n"
              "warning: The claim was not checked: no segments were given to check it against\n")
        .leaving({{"out.txt", "Impossible\n"}}),
    validated("impossible where the square holds points", std::string("Impossible\n") + (squareAnswer + 7), 1,
              "answer: invalid\nclaim: impossible\nsegments: 4 (0 of zero length)\nregion: area\nbounded: yes\n"
              "witness: 5 5\nreason: The region is not empty: the checker accepts the point 5 5\n"),
    validated("impossible of two facing-away lines", "Impossible\n2\n0 1 1 1\n1 0 0 0\n", 0,
              "answer: valid\nclaim: impossible\nsegments: 2 (0 of zero length)\nregion: empty\n"),
    validated("impossible by less than the tolerance", "Impossible\n" + thinStrip, 0,
              "answer: valid\nclaim: impossible\nsegments: 2 (0 of zero length)\nregion: empty\n"
              "warning: The region is empty by less than the tolerance: the checker accepts the point "
              "0.5 0\n"),
    withFile(validated("impossible checked against a segments' file", "Impossible\n", {"--segments", "seg.txt"}, 1,
                       "answer: invalid\nclaim: impossible\nsegments: 1 (0 of zero length)\nregion: area\n"
                       "bounded: no\nwitness: 0 0.5\n"
                       "reason: The region is not empty: the checker accepts the point 0 0.5\n"),
             "seg.txt", "1\n-1 0 1 0\n"),
    withFile(validated("point answer with the same segments as the file", squareAnswer, {"--segments", "seg.txt"}, 0,
                       squareReport),
             "seg.txt", squareAnswer + 7),
    withFile(validated("point answer whose segments differ from the file", squareAnswer, {"--segments", "seg.txt"}, 1,
                       "answer: invalid\nclaim: point\nsegments: 4 (0 of zero length)\n"
                       "reason: Segment 2 of the answer differs from segment 2 of seg.txt\n"),
             "seg.txt", "4\n0 0 10 0\n10 0 10 11\n10 10 0 10\n0 10 0 0\n"),
    // Malformed answers: the reader's message, as the checker gives it.
    validated("malformed integer", malformedAnswer, 1,
              "answer: invalid\nclaim: point\nreason: Expected integer, but \"xyz\" found (answer.txt)\n"),
    validated("negative count", "p\n-1\n", 1,
              "answer: invalid\nclaim: point\n"
              "reason: Expected non-negative segment count, but \"-1\" found (answer.txt)\n"),
    validated("too few integers", "p\n2\n0 0 1 0\n5\n", 1,
              "answer: invalid\nclaim: point\nreason: Unexpected end of file - int32 expected (answer.txt)\n"),
    validated("integer beyond 32 bits", "p\n1\n0 0 2147483648 0\n", 1,
              "answer: invalid\nclaim: point\nreason: Expected int32, but \"2147483648\" found (answer.txt)\n"),
    validated("empty answer file", "", 1,
              "answer: invalid\nclaim: point\nreason: Unexpected end of file - int32 expected (answer.txt)\n"),
    validated("more after the segments", std::string(squareAnswer) + "5\n", 1,
              "answer: invalid\nclaim: point\nreason: Extra information after the segments (answer.txt)\n"),
    validated("byte 255 after the segments", std::string(squareAnswer) + "\xff", 1,
              "answer: invalid\nclaim: point\nreason: Extra information after the segments (answer.txt)\n"),
    validated("impossible followed by a word", "Impossible\nnone\n", 1,
              "answer: invalid\nclaim: impossible\nreason: Expected integer, but \"none\" found (answer.txt)\n"),
    validated("byte 0 in the first line", std::string("in\0side\n0\n", 10), 1,
              "answer: invalid\n"
              "reason: The first line holds a byte 0, which ends it in the checker's messages (answer.txt)\n"),
    validated("byte 26 ends the first line", "inside\x1a" "0\n", 1,
              "answer: invalid\nreason: The first line ends with byte 26, which the checker takes for the end of "
              "the file (answer.txt)\n"),
    validated("byte 255 ends the first line", "inside\xff" "0\n", 1,
              "answer: invalid\nreason: The first line ends with byte 255, which the checker takes for the end of "
              "the file (answer.txt)\n"),
    // Bad calls: nothing on standard output, the reason on standard error.
    run("no answer named", {}, {}, 2, "").on("checker-answer").withErr(usage),
    validated("unknown option", squareAnswer, {"--loose"}, 2, "").withErr(usage),
    validated("option twice", squareAnswer, {"--strict", "--strict"}, 2, "").withErr(usage),
    validated("option without its value", squareAnswer, {"--output"}, 2, "").withErr(usage),
    run("answer file missing", {}, {"missing.txt"}, 2, "")
        .on("checker-answer")
        .withErr("Can not open the answer file \"missing.txt\"\n"),
    validated("segments' file missing", squareAnswer, {"--segments", "nowhere.txt"}, 2, "")
        .withErr("Can not open the segments' file \"nowhere.txt\"\n"),
    withFile(validated("malformed segments' file", "Impossible\n", {"--segments", "seg.txt"}, 2, "")
                 .withErr("Expected integer, but \"x\" found (seg.txt)\n"),
             "seg.txt", "1\n0 0 x 0\n"),
    withFile(validated("segments' file with more in it", "Impossible\n", {"--segments", "seg.txt"}, 2, "")
                 .withErr("Extra information after the segments (seg.txt)\n"),
             "seg.txt", "1\n0 0 1 0\n1\n"),
    validated("output file that cannot be written", squareAnswer, {"--output", "no/such/out.txt"}, 2, "")
        .withErr("Can not write the output to \"no/such/out.txt\"\n"),
};

class AnswerValidator : public testing::TestWithParam<CheckerCase> {};

TEST_P(AnswerValidator, ReportAndStatusAreExact) { expectCheckerCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, AnswerValidator, testing::ValuesIn(cases), ROW_NAMES);

CheckerCase icpc(std::string what, std::string input, std::string answer, std::vector<std::string> flags, int status,
                 std::string report) {
    std::vector<std::string> args = {"input.txt"};
    args.insert(args.end(), flags.begin(), flags.end());
    return run(std::move(what), {{"input.txt", std::move(input)}, {"ans.txt", std::move(answer)}}, std::move(args),
               status, std::move(report))
        .on("checker-answer-icpc")
        .withInput(Input::file, "ans.txt");
}

const CheckerCase icpcCases[] = {
    icpc("valid", "\n", squareAnswer, {}, 42, squareReport),
    icpc("invalid", "\n", "p\n2\n0 1 1 1\n1 0 0 0\n", {}, 43,
         "answer: invalid\nclaim: point\nsegments: 2 (0 of zero length)\nregion: empty\n"
         "reason: The region is empty: no point is accepted\n"),
    icpc("input not read without the flag", "garbage", squareAnswer, {}, 42, squareReport),
    icpc("same segments as the input", squareAnswer + 7, squareAnswer, {"segments_in_input"}, 42, squareReport),
    icpc("segments differing from the input", "1\n0 0 1 0\n", squareAnswer, {"segments_in_input"}, 43,
         "answer: invalid\nclaim: point\nsegments: 4 (0 of zero length)\n"
         "reason: The answer has 4 segments, input.txt has 1\n"),
    icpc("impossible checked against the input", "2\n0 1 1 1\n1 0 0 0\n", "Impossible\n", {"segments_in_input"}, 42,
         "answer: valid\nclaim: impossible\nsegments: 2 (0 of zero length)\nregion: empty\n"),
    icpc("impossible refuted by the input", squareAnswer + 7, "Impossible\n", {"segments_in_input"}, 43,
         "answer: invalid\nclaim: impossible\nsegments: 4 (0 of zero length)\nregion: area\nbounded: yes\n"
         "witness: 5 5\nreason: The region is not empty: the checker accepts the point 5 5\n"),
    icpc("malformed answer", "\n", malformedAnswer, {}, 43,
         "answer: invalid\nclaim: point\nreason: Expected integer, but \"xyz\" found (standard input)\n"),
    icpc("malformed input", "2\n0 0\n", "Impossible\n", {"segments_in_input"}, 1, "")
        .withErr("Unexpected end of file - int32 expected (input.txt)\n"),
    icpc("unknown flag", "\n", squareAnswer, {"case_sensitive"}, 1, "").withErr("Unknown flag: \"case_sensitive\"\n"),
    icpc("answer on a pipe", "\n", "", {}, 42, squareReport).withInput(Input::pipe, squareAnswer),
    icpc("standard input closed", "\n", squareAnswer, {}, 1, "")
        .withInput(Input::closed)
        .withErr("Standard input, the answer, is closed\n")
        .leftOutOnWindows("Wine gives a closed descriptor 0 a handle of its own"),
};

class AnswerValidatorIcpc : public testing::TestWithParam<CheckerCase> {};

TEST_P(AnswerValidatorIcpc, ExitCodesAreTheAnswerValidators) { expectCheckerCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, AnswerValidatorIcpc, testing::ValuesIn(icpcCases), ROW_NAMES);

// The output that checker-answer writes must be accepted by the checker itself.
void expectWitnessAccepted(const std::string& answer) {
    TempDir folder;
    folder.write("answer.txt", answer);
    folder.write("input.txt", "\n");
    ProcessOptions options;
    options.workDir = folder.path();
    const ProcessResult validation =
        runProcess({executablePath("checker-answer"), "answer.txt", "--output", "out.txt"}, options);
    ASSERT_TRUE(validation.exited) << answer;
    if (validation.exitStatus != 0) {
        ASSERT_EQ(validation.exitStatus, 1) << answer;
        ASSERT_FALSE(folder.exists("out.txt")) << answer;
        return;
    }
    const ProcessResult judged =
        runProcess({executablePath("checker"), "input.txt", "out.txt", "answer.txt"}, options);
    EXPECT_TRUE(judged.exited && judged.exitStatus == 0) << answer << validation.out << judged.out;
}

TEST(AnswerValidatorWitness, CheckerAcceptsEveryOutputWritten) {
    const char* named[] = {
        "0 0 2 0 2 0 2 2 2 2 0 2 0 2 0 0", "0 0 1 0", "0 0 1 0 1 1 0 1", "0 0 1 0 1 0 0 0",
        "0 0 1 0 1 0 0 0 0 0 0 1 0 1 0 0", "0 0 1 0 1 0 0 0 0 1 0 0", "0 0 1 0 0 1 0 0", "",
        "-2147483648 -2147483648 2147483647 -2147483648 2147483647 -2147483648 2147483647 2147483647 "
        "2147483647 2147483647 -2147483648 -2147483648",
        "0 0 2147483647 1 2147483646 2 0 1 0 0 0 1", "0 0 2 1 -2 1 0 0 0 -3 0 0",
    };
    for (const char* segments : named) {
        const std::string text = segments;
        std::size_t numbers = 0;
        for (std::size_t i = 0; i < text.size(); ++i) numbers += text[i] != ' ' && (i == 0 || text[i - 1] == ' ');
        expectWitnessAccepted("somewhere\n" + std::to_string(numbers / 4) + "\n" + text + "\n");
    }
    std::mt19937 random(18);
    for (int n = 0; n < 40; ++n) {
        const int m = static_cast<int>(random() % 5);
        const int range = n % 2 == 0 ? 3 : 2000000000;
        std::string answer = "p\n" + std::to_string(m) + "\n";
        for (int k = 0; k < 4 * m; ++k) {
            answer += std::to_string(static_cast<long long>(random() % (2u * range + 1)) - range) + " ";
        }
        expectWitnessAccepted(answer + "\n");
    }
}

}  // namespace
