// The task's judging, end to end: first lines, "Impossible", the point against
// the segments, the diagnostic on standard error, and the jury's faults, which
// are found before the output is judged.
#include "tests/support/checker_case.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

namespace {

// Expected as soon as one signed distance reaches the bound. The figure itself goes to standard
// error, so each row that uses this text also gives its err.
const char tooFar[] = "wrong answer Given point is too far from nearest answer-point\n";
// The corners run counterclockwise, so the inside lies to the left of each side, where signed
// distances are negative. The rows that use it are settled by their first line, yet the segments
// must be complete, since the answer is read whole before that line is compared.
const char square[] = "inside\n4\n0 0 10 0\n10 0 10 10\n10 10 0 10\n0 10 0 0\n";

// One row: the output and the answer, everything else as usual.
CheckerCase judged(std::string what, std::string output, std::string answer, int status, std::string out,
                   std::string err = "") {
    // Status 0 goes with ok, 4 with wrong output format, 5 with wrong answer and 6 with FAIL, the
    // jury's fault. Rows that end before a distance is worked out leave err at its empty default;
    // those that reach one name the figure, whatever the verdict.
    return run(std::move(what), {{"input.txt", "\n"}, {"output.txt", std::move(output)}, {"ans.txt", std::move(answer)}},
               testFiles(), status, std::move(out))
        .withErr(std::move(err));
}

// Distances are positive to the right of a segment: against 0 0 10 0, the point 5 -0.00002 gives
// 0.00002 and fails, while 0.000001 passes. The bound 0.00001 itself already fails. The largest
// distance counts, but never below -1e9, so a point 2e9 to the left still prints -1000000000, as
// does an answer without a usable segment. Infinite and nan coordinates do read as numbers, hence
// status 5 and not 4. For 1e308 1e308 against 0 0 2 2, each product would be 2e308, beyond a
// double, yet the distance must come out as 0.
const CheckerCase cases[] = {
    judged("impossible rest of answer unread", "Impossible\n", "Impossible\nnot a number\n", 0, "ok Impossible\n"),
    judged("impossible in lower case", "impossible\n", "Impossible\n", 5,
           "wrong answer expected Impossible, found impossible\n"),
    judged("impossible with a trailing blank", "Impossible \n", "Impossible\n", 5,
           "wrong answer expected Impossible, found Impossible \n"),
    judged("a point where impossible is expected", "5 5\n", "Impossible\n", 5,
           "wrong answer expected Impossible, found 5 5\n"),
    judged("CR LF against LF", "Impossible\r\n", "Impossible\n", 0, "ok Impossible\n"),
    judged("empty output", "", square, 5, "wrong answer expected inside, found \n"),
    judged("point written on the first line", "inside 5 5\n", square, 5,
           "wrong answer expected inside, found inside 5 5\n"),
    judged("no segments", "p\n1e300 -7\n", "p\n0\n", 0, "ok \n", "-1000000000.0000000000\n"),
    judged("point on the line", "p\n5 0\n", "p\n1\n0 0 10 0\n", 0, "ok \n", "0.0000000000\n"),
    judged("a millionth to the right", "p\n5 -0.000001\n", "p\n1\n0 0 10 0\n", 0, "ok \n", "0.0000010000\n"),
    judged("two hundred thousandths to the right", "p\n5 -0.00002\n", "p\n1\n0 0 10 0\n", 5, tooFar,
           "0.0000200000\n"),
    judged("exactly the bound to the right", "p\n0 -0.00001\n", "p\n1\n0 0 1 0\n", 5, tooFar, "0.0000100000\n"),
    judged("zero-length segment is ignored", "p\n5 1\n", "p\n2\n3 3 3 3\n0 0 10 0\n", 0, "ok \n",
           "-1.0000000000\n"),
    judged("zero-length segment alone", "p\n5 1\n", "p\n1\n3 3 3 3\n", 0, "ok \n", "-1000000000.0000000000\n"),
    // With 32-bit differences the segment would point the other way and the
    // point would be judged to the right of it. The last digits are those of
    // double arithmetic: 4294967295 * 2147483649 is rounded on the way.
    judged("differences need 33 bits", "p\n0 1\n", "p\n1\n-2147483648 -2147483648 2147483647 2147483647\n", 0,
           "ok \n", "-0.7071067814\n"),
    judged("segments across lines and blanks", "p\r\n 5\t1 \r\n", "p\r\n1 0\r\n\t0\n 10   0\n", 0, "ok \n",
           "-1.0000000000\n"),
    judged("extra output after the point", "p\n5 1 7\n", "p\n1\n0 0 10 0\n", 4,
           "wrong output format Extra information in the output file\n", "-1.0000000000\n"),
    judged("point followed by blanks and byte 26", "p\n5 1 \n\x1a 7", "p\n1\n0 0 10 0\n", 0, "ok \n",
           "-1.0000000000\n"),
    judged("malformed point with a malformed answer", "p\nabc 1\n", "p\nxyz\n", 6,
           "FAIL Expected integer, but \"xyz\" found (ans.txt)\n"),
    judged("missing y", "p\n5\n", "p\n1\n0 0 10 0\n", 4,
           "wrong output format Unexpected end of file - double expected\n"),
    judged("coordinate beyond 32 bits", "p\n5 1\n", "p\n1\n0 0 4294967296 0\n", 6,
           "FAIL Expected int32, but \"4294967296\" found (ans.txt)\n"),
    judged("too few coordinates", "p\n5 1\n", "p\n2\n0 0 10 0\n1 1\n", 6,
           "FAIL Unexpected end of file - int32 expected (ans.txt)\n"),
    judged("not-a-number point", "p\nnan nan\n", "p\n1\n0 0 10 0\n", 5,
           "wrong answer Given point has a non-finite coordinate\n"),
    judged("infinite coordinate", "p\n5 -1e999\n", "p\n1\n0 0 10 0\n", 5,
           "wrong answer Given point has a non-finite coordinate\n"),
    judged("not-a-number point with a broken answer", "p\nnan 1\n", "p\n1\n0 0 10\n", 6,
           "FAIL Unexpected end of file - int32 expected (ans.txt)\n"),
    judged("on the line where both products overflow", "p\n1e308 1e308\n", "p\n1\n0 0 2 2\n", 0, "ok \n",
           "0.0000000000\n"),
    judged("every segment farther left than the floor", "p\n0 0\n",
           "p\n1\n-2000000000 -2000000000 2000000000 -2000000000\n", 0, "ok \n", "-1000000000.0000000000\n"),
    judged("empty answer file against an empty output", "", "", 6, "FAIL Answer file is empty (ans.txt)\n"),
    judged("empty first line of an answer that goes on", "\n5 1\n", "\n1\n0 0 10 0\n", 0, "ok \n", "-1.0000000000\n"),
    judged("answer of one empty line", "\n5 1\n", "\n", 6, "FAIL Unexpected end of file - int32 expected (ans.txt)\n"),
    judged("negative count", "p\n5 1\n", "p\n-3\n0 0 10 0\n", 6,
           "FAIL Expected non-negative segment count, but \"-3\" found (ans.txt)\n"),
    judged("count far beyond the data", "p\n5 1\n", "p\n2147483647\n0 0 10 0\n", 6,
           "FAIL Unexpected end of file - int32 expected (ans.txt)\n"),
};

class AnswerCheck : public testing::TestWithParam<CheckerCase> {};

TEST_P(AnswerCheck, JudgesAsTheTaskSays) { expectCheckerCase(GetParam()); }

// ValuesIn copies the table, and each row becomes a test of its own, so one failing row does not
// hide the others.
INSTANTIATE_TEST_SUITE_P(Rows, AnswerCheck, testing::ValuesIn(cases), ROW_NAMES);

// The answer is read whole before anything of the output is judged, so a
// broken answer is the jury's fail whatever the output holds: the same first
// line and a point the segments read so far accept, a malformed point, another
// first line, or nothing.
std::vector<CheckerCase> brokenAnswerRows() {
    // The first two answers come close to "Impossible" without matching it exactly, so they are
    // read as a first line that a segment count must follow, and none does. The third promises two
    // segments, eight coordinates, and holds only four.
    const struct {
        std::string what, firstLine, answer, output;
    } answers[] = {
        {"impossible in lower case", "impossible", "impossible\n", "impossible\n"},
        {"impossible with a trailing blank", "Impossible ", "Impossible \n", "Impossible"},
        {"segments cut short", "Point", "Point\n2\n0 0 1 0\n", "Impossible"},
    };
    std::vector<CheckerCase> rows;
    for (const auto& broken : answers) {
        // Built anew for each answer because two of the outputs repeat its first line. With
        // "Point" the second output is the point 0 1, which lies 1 to the left of the only
        // complete segment, so the distances read so far would accept it.
        const std::pair<std::string, std::string> outputs[] = {
            {"its own output", broken.output},
            {"a point", broken.firstLine + "\n0 1\n"},
            {"a malformed point", broken.firstLine + "\nabc\n"},
            {"impossible", "Impossible\n"},
            {"an empty output", ""},
        };
        for (const auto& [against, output] : outputs) {
            // One message serves all the rows, because a missing count and a missing coordinate
            // are both met as an int32 that is not there. The name joins both parts, as in "answer
            // segments cut short against a point", which keeps the rows distinct.
            rows.push_back(judged("answer " + broken.what + " against " + against, output, broken.answer, 6,
                                  "FAIL Unexpected end of file - int32 expected (ans.txt)\n"));
        }
    }
    return rows;
}

// A suite apart from AnswerCheck, so that both can use the prefix Rows without their test names
// clashing.
class BrokenAnswer : public testing::TestWithParam<CheckerCase> {};

TEST_P(BrokenAnswer, FailsWhateverTheOutput) { expectCheckerCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, BrokenAnswer, testing::ValuesIn(brokenAnswerRows()), ROW_NAMES);

}  // namespace
