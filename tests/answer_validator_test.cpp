// checker-answer and checker-answer-icpc end to end: the report byte for byte,
// the exit status, the files left behind; and every witness they write judged
// by the real checker.
#include "answer/answer_reading.h"
#include "tests/support/checker_case.h"
#include "tests/support/help_golden.h"
#include "tests/support/executables.h"
#include "tests/support/repeated_text.h"
#include "oracle/run_process.h"
#include "tests/support/task_fixtures.h"
#include "oracle/temp_dir.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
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

// The square's largest disc has radius 5, its centre the witness.
const std::string squareReport =
    "answer: valid\nclaim: point\nsegments: 4 (0 of zero length)\nregion: area\nbounded: yes\ndepth: 5\nwitness: 5 5\n";
const std::string pointAnswer = "p\n4\n0 0 1 0\n1 0 0 0\n0 0 0 1\n0 1 0 0\n";
const std::string pointReport =
    "claim: point\nsegments: 4 (0 of zero length)\nregion: degenerate\nbounded: yes\ndepth: 0\nwitness: 0 0\n";
const std::string noArea = "The region has no area: only points within the tolerance of it are accepted";
const std::string thinStrip = "2\n0 0 2147483647 1\n1 0 -2147483646 -1\n";
const std::string tabbedSquare = "inside\n4\n0\t0 10 0\n10 0 10 10\n10 10 0 10\n0 10 0 0\n";
const std::string uncheckedImpossible =
    "answer: valid\nclaim: impossible\nwarning: The claim was not checked: no segments were given to check it against\n";
// Two lines that leave no point, though the checker accepts points between them.
const std::string nearlyMeeting = "2\n0 0 2147483646 1\n2147483647 1 1 0\n";
// The first line of the square, one byte longer than the validator keeps of it.
const std::string longSquareName(answerLineKept + 1, 'L');
// Two opposite lines 1/√(52632² + 1) = 1.89998e-5 apart, and a clockwise
// triangle of area 1/2 and inradius 1/perimeter = 9.6e-6: the checker accepts
// the point between the lines, 26316.5 0.5 (the mean of the endpoints), and
// the triangle's incentre, which is what the validator must find.
const std::string linesApart = "2\n0 0 52632 1\n52633 1 1 0\n";
const std::string clockwiseTriangle = "3\n0 0 26041 1\n26041 1 52083 2\n52083 2 0 0\n";
const std::string linesApartFound =
    "segments: 2 (0 of zero length)\nregion: empty\ndepth: -9.499923998893286e-06\n";
const std::string triangleFound = "segments: 3 (0 of zero length)\nregion: empty\ndepth: -9.600061433315194e-06\n";
const std::string accepts = "the checker accepts the point ";
const std::string linesApartPoint = "26316.5 0.5", trianglePoint = "26041.000000000367 0.99999039993857375";
// Opposite lines 1/√(50001² + 22²) apart near (2^30, 2^30), ended by a third
// line across: t* is 2.0e-10 below the tolerance, less than the doubles there
// resolve (2^-22 apart), and the doubles around its deepest point, the one of
// the midline nearest the mean, are each refused.
const std::string coarseStrip = "3\n1073754169 1073796145 1073804170 1073796167\n"
                                "1073824625 1073796176 1073774624 1073796154\n"
                                "1073904172 1073796211 1073904157 1073846212\n";
const std::string coarseStripFound = "segments: 3 (0 of zero length)\nregion: empty\ndepth: -9.999799036058138e-06\n";
const std::string roundingDecides =
    "warning: The region is empty by as much as the tolerance, where the checker's rounding decides: it refuses "
    "the best point tried, 1073827656.4999993 1073796177.3338432\n";
// Facing away by a whole unit: t* is half of it.
const std::string facingAwayReport =
    "claim: point\nsegments: 2 (0 of zero length)\nregion: empty\ndepth: -0.5\n"
    "reason: The region is empty: segments 1 and 2 leave no point\n";
// A point answer that the readers refuse, the reason placed.
std::string pointRefused(const std::string& reason) {
    return "answer: invalid\nclaim: point\nreason: " + reason + " (answer.txt)\n";
}
const std::string extraAfter = "Extra information after the segments: the count is 1, and ";
std::string notTheWord(const std::string& line) {
    return "the first line \"" + line + "\" is not the word Impossible: the checker takes it as a point answer's "
           "first line";
}
const std::string usage = goldenUsage("checker-answer") + "\n";

const CheckerCase cases[] = {
    validated("help after the answer is an unknown option", squareAnswer, {"--help"}, 2, "")
        .withErr(usage)
        .leaving({}),
    validated("square", squareAnswer, 0, squareReport),
    validated("square with its output", squareAnswer, {"--output", "out.txt"}, 0, squareReport)
        .leaving({{"out.txt", "inside\n5 5\n"}}),
    // Of a first line past what is kept, the output takes the bytes again from the answer file.
    validated("square with its output, whose first line is longer than is kept",
              longSquareName + (squareAnswer + 6), {"--output", "out.txt"}, 0, squareReport)
        .leaving({{"out.txt", longSquareName + "\n5 5\n"}}),
    // A first line that is kept whole is not read again: a named pipe will do.
    run("square on a named pipe with its output", {}, {"pipe.txt", "--output", "out.txt"}, 0, squareReport)
        .on("checker-answer")
        .withGeneratedFile("pipe.txt", {squareAnswer, "", 0, ""})
        .leaving({{"out.txt", "inside\n5 5\n"}})
        .leftOutOnWindows("a named pipe is no file there"),
    validated("square with its picture", squareAnswer, {"--picture", "region.svg"}, 0, squareReport)
        .leaving({{"region.svg", std::nullopt}}),
    validated("square the wrong way round", "p\n4\n0 0 0 10\n0 10 10 10\n10 10 10 0\n10 0 0 0\n", 1,
              "answer: invalid\nclaim: point\nsegments: 4 (0 of zero length)\nregion: empty\ndepth: -5\n"
              "reason: The region is empty: segments 1 and 3 leave no point\n")
        .leaving({}),
    // The dodecagon of examples/inside, its fourth edge turned round 2,500
    // units out: the edges beside it leave no point with it.
    validated("dodecagon with an edge turned round far out",
              "Point\n12\n1000 0 866 500\n866 500 500 866\n500 866 0 1000\n-1147 3281 -647 3415\n-500 866 -866 500\n"
              "-866 500 -1000 0\n-1000 0 -866 -500\n-866 -500 -500 -866\n-500 -866 0 -1000\n0 -1000 500 -866\n"
              "500 -866 866 -500\n866 -500 1000 0\n",
              1,
              "answer: invalid\nclaim: point\nsegments: 12 (0 of zero length)\nregion: empty\ndepth: -1090.9684141764224\n"
              "reason: The region is empty: segments 3, 4 and 5 leave no point\n"),
    validated("single point is valid with a warning", pointAnswer, 0, "answer: valid\n" + pointReport + "warning: " + noArea + "\n"),
    validated("single point under --strict", pointAnswer, {"--strict"}, 1,
              "answer: invalid\n" + pointReport + "reason: The region has no area, which --strict refuses\n"),
    // Invalid, so its witness is no output to use.
    validated("single point under --strict leaves no output", pointAnswer, {"--strict", "--output", "out.txt"}, 1,
              "answer: invalid\n" + pointReport + "reason: The region has no area, which --strict refuses\n")
        .leaving({}),
    validated("no segments", "p\n0\n", 0,
              "answer: valid\nclaim: point\nsegments: 0 (0 of zero length)\nregion: area\nbounded: no\n"
              "depth: unbounded\nwitness: 0 0\n"),
    validated("zero-length segments only", "p\n2\n3 3 3 3\n-5 7 -5 7\n", 0,
              "answer: valid\nclaim: point\nsegments: 2 (2 of zero length)\nregion: area\nbounded: no\n"
              "depth: unbounded\nwitness: -1 5\n"),
    validated("impossible, not checked", "Impossible\n", 0,
              "answer: valid\nclaim: impossible\n"
              "warning: The claim was not checked: no segments were given to check it against\n"),
    validated("impossible with its output", "Impossible\r\n \n", {"--output", "out.txt"}, 0,
              "answer: valid\nclaim: impossible\n"
              "warning: The claim was not checked: no segments were given to check it against\n")
        .leaving({{"out.txt", "Impossible\n"}}),
    validated("impossible where the square holds points", std::string("Impossible\n") + (squareAnswer + 7), 1,
              "answer: invalid\nclaim: impossible\nsegments: 4 (0 of zero length)\nregion: area\nbounded: yes\n"
              "depth: 5\nwitness: 5 5\nreason: The region is not empty: the checker accepts the point 5 5\n"),
    validated("impossible of two facing-away lines", "Impossible\n2\n0 1 1 1\n1 0 0 0\n", 0,
              "answer: valid\nclaim: impossible\nsegments: 2 (0 of zero length)\nregion: empty\ndepth: -0.5\n"),
    validated("impossible by less than the tolerance", "Impossible\n" + thinStrip, 0,
              "answer: valid\nclaim: impossible\nsegments: 2 (0 of zero length)\nregion: empty\n"
              "depth: -2.3283064376228985e-10\n"
              "warning: The region is empty by less than the tolerance: the checker accepts the point "
              "0.5 0\n"),
    validated("point answer empty by less than the tolerance", "p\n" + nearlyMeeting, {"--output", "out.txt"}, 1,
              "answer: invalid\nclaim: point\nsegments: 2 (0 of zero length)\nregion: empty\n"
              "depth: -2.3283064387071006e-10\n"
              "reason: The region is empty, but by less than the tolerance: the checker accepts the point "
              "1073741823.5 0.5\n")
        .leaving({}),
    validated("point answer on lines 1.9e-5 apart", "p\n" + linesApart, {"--output", "out.txt"}, 1,
              "answer: invalid\nclaim: point\n" + linesApartFound +
                  "reason: The region is empty, but by less than the tolerance: " + accepts + linesApartPoint + "\n")
        .leaving({}),
    validated("impossible on lines 1.9e-5 apart", "Impossible\n" + linesApart, 0,
              "answer: valid\nclaim: impossible\n" + linesApartFound +
                  "warning: The region is empty by less than the tolerance: " + accepts + linesApartPoint + "\n"),
    validated("point answer where the checker's rounding decides", "p\n" + coarseStrip, 1,
              "answer: invalid\nclaim: point\n" + coarseStripFound + "reason: The region is empty: segments 1 and 2 leave no point\n" + roundingDecides),
    validated("impossible where the checker's rounding decides", "Impossible\n" + coarseStrip, 0,
              "answer: valid\nclaim: impossible\n" + coarseStripFound + roundingDecides),
    validated("point answer on a clockwise triangle of inradius 9.6e-6", "p\n" + clockwiseTriangle, 1,
              "answer: invalid\nclaim: point\n" + triangleFound +
                  "reason: The region is empty, but by less than the tolerance: " + accepts + trianglePoint + "\n"),
    validated("impossible on a clockwise triangle of inradius 9.6e-6", "Impossible\n" + clockwiseTriangle, 0,
              "answer: valid\nclaim: impossible\n" + triangleFound +
                  "warning: The region is empty by less than the tolerance: " + accepts + trianglePoint + "\n"),
    // An output of an earlier answer must not pass for this one's.
    withFile(validated("invalid answer removes an earlier output", "p\n2\n0 1 1 1\n1 0 0 0\n", {"--output", "out.txt"},
                       1, "answer: invalid\n" + facingAwayReport),
             "out.txt", "p\n0.5 0.5\n")
        .removing({"out.txt"}),
    withFile(validated("refuted impossible removes an earlier output", std::string("Impossible\n") + (squareAnswer + 7),
                       {"--output", "out.txt"}, 1,
                       "answer: invalid\nclaim: impossible\nsegments: 4 (0 of zero length)\nregion: area\n"
                       "bounded: yes\ndepth: 5\nwitness: 5 5\n"
                       "reason: The region is not empty: the checker accepts the point 5 5\n"),
             "out.txt", "Impossible\n")
        .removing({"out.txt"}),
    withFile(validated("malformed segments' file removes an earlier output", "Impossible\n",
                       {"--segments", "seg.txt", "--output", "out.txt"}, 2, "")
                 .withErr("line 2, byte 5 (segment 1 of 1): Expected integer, but \"x\" found (seg.txt)\n"),
             "seg.txt", "1\n0 0 x 0\n")
        .leaving({{"out.txt", std::nullopt}})
        .removing({"out.txt"}),
    validated("output named /dev/null for an invalid answer", "p\n2\n0 1 1 1\n1 0 0 0\n", {"--output", "/dev/null"},
              1, "answer: invalid\n" + facingAwayReport)
        .leaving({}),
    withFile(validated("impossible checked against a segments' file", "Impossible\n", {"--segments", "seg.txt"}, 1,
                       "answer: invalid\nclaim: impossible\nsegments: 1 (0 of zero length)\nregion: area\n"
                       "bounded: no\ndepth: unbounded\nwitness: 0 0.5\n"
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
              "answer: invalid\nclaim: point\nreason: line 2, byte 1: Expected integer, but \"xyz\" found (answer.txt)\n"),
    validated("negative count", "p\n-1\n", 1,
              "answer: invalid\nclaim: point\n"
              "reason: line 2, byte 1: Expected non-negative segment count, but \"-1\" found (answer.txt)\n"),
    validated("too few integers", "p\n2\n0 0 1 0\n5\n", 1,
              "answer: invalid\nclaim: point\nreason: line 5, byte 1 (segment 2 of 2): Unexpected end of file - int32 "
              "expected (answer.txt)\n"),
    validated("integer beyond 32 bits", "p\n1\n0 0 2147483648 0\n", 1,
              "answer: invalid\nclaim: point\nreason: line 3, byte 5 (segment 1 of 1): Expected int32, but \"2147483648\" "
              "found (answer.txt)\n"),
    validated("empty answer file", "", 1, "answer: invalid\nreason: Answer file is empty (answer.txt)\n"),
    validated("more after the segments", std::string(squareAnswer) + "5\n", 1,
              "answer: invalid\nclaim: point\nreason: line 7, byte 1: Extra information after the segments: the count is 4, "
              "and \"5\" follows (answer.txt)\n"),
    // Bytes 26 and 255 end the file wherever the checker would next read, so
    // nothing after them is judged, whatever stands before them.
    validated("byte 255 after the segments", std::string(squareAnswer) + "\xff" "5\n", 0, squareReport),
    validated("byte 26 after the segments and a blank", std::string(squareAnswer) + " \x1a" "5\n", 0, squareReport),
    validated("impossible, then byte 26", "Impossible\n\x1a", 0, uncheckedImpossible),
    validated("impossible, then byte 255", "Impossible\n\xff", 0, uncheckedImpossible),
    validated("impossible, a blank, then byte 26", "Impossible\n \x1a", 0, uncheckedImpossible),
    validated("impossible, an empty line, then byte 26", "Impossible\n\n\x1a", 0, uncheckedImpossible),
    validated("impossible after CR LF, then byte 26 and more", "Impossible\r\n\x1a" "1\n0 0 1 0\n", 0,
              uncheckedImpossible),
    validated("impossible followed by a word", "Impossible\nnone\n", 1,
              "answer: invalid\nclaim: impossible\nreason: line 2, byte 1: Expected integer, but \"none\" found (answer.txt)\n"),
    validated("byte 0 in the first line", std::string("in\0side\n0\n", 10), 1,
              "answer: invalid\n"
              "reason: line 1, byte 3: The first line holds a byte 0, which ends it in the checker's messages (answer.txt)\n"),
    validated("byte 26 ends the first line", "inside\x1a" "0\n", 1,
              "answer: invalid\nreason: line 1, byte 7: The first line ends with byte 26, which the checker takes for the end of "
              "the file (answer.txt)\n"),
    validated("byte 255 ends the first line", "inside\xff" "0\n", 1,
              "answer: invalid\nreason: line 1, byte 7: The first line ends with byte 255, which the checker takes for the end of "
              "the file (answer.txt)\n"),
    // Every reason of the readers says where: the line and the byte, counted
    // from 1, and the segment; data after the segments is quoted up to its
    // line's end, cut and escaped as the report shows text.
    validated("data after the segments on their line", "p\n1\n0 0 1 0 5 5\n", 1,
              pointRefused("line 3, byte 9: " + extraAfter + "\"5 5\" follows")),
    validated("data after the segments, long and with a control byte",
              "p\n1\n0 0 1 0\n\t7\x01" + std::string(45, '8') + "\n", 1,
              pointRefused("line 4, byte 2: " + extraAfter + "\"7\\x01" + std::string(38, '8') + "...\" follows")),
    validated("data after the segments, lines ended by CR LF", "p\r\n1\r\n0 0 1 0\r\n 5 5\r\n", 1,
              pointRefused("line 4, byte 2: " + extraAfter + "\"5 5\" follows")),
    validated("first line alone without its line feed", "p", 1,
              pointRefused("line 1, byte 2: Unexpected end of file - int32 expected")),
    // The checker's first line ends at a carriage return alone, which starts
    // no line of the file.
    validated("first line ended by a carriage return alone", "p\rx\n", 1,
              pointRefused("line 1, byte 3: Expected integer, but \"x\" found")),
    // A first line that reads as Impossible to a person, which the checker
    // takes for a point answer's.
    validated("impossible in lower case", "impossible\n", 1,
              pointRefused("line 2, byte 1: Unexpected end of file - int32 expected") + "warning: " +
                  notTheWord("impossible") + "\n"),
    validated("impossible between blanks, with segments", " Impossible\t\n0\n", 0,
              "answer: valid\nclaim: point\nsegments: 0 (0 of zero length)\nregion: area\nbounded: no\n"
              "depth: unbounded\nwitness: 0 0\nwarning: " + notTheWord(" Impossible\\x09") + "\n"),
    validated("impossible in capitals under --layout", "IMPOSSIBLE\n", {"--layout"}, 1,
              "answer: invalid\nclaim: point\nreason: line 2, byte 1: expected the segment count, found the end of "
              "the file\nwarning: " + notTheWord("IMPOSSIBLE") + "\n"),
    // Many answers: one line each, then the counts; an answer that cannot be
    // read ends no other.
    run("many answers", {{"a.ans", squareAnswer}, {"b.txt", "impossible\n"}, {"c.ans", "IMPOSSIBLE\n0\n"}},
        {"missing.ans", "b.txt", "c.ans", "a.ans"}, 2,
        "missing.ans: error: Can not open the answer file \"missing.ans\"\n"
        "b.txt: invalid: line 2, byte 1: Unexpected end of file - int32 expected (b.txt); warning: " +
            notTheWord("impossible") + "\nc.ans: valid: warning: " + notTheWord("IMPOSSIBLE") +
            "\n"
        "a.ans: valid\n"
        "4 answers: 2 valid, 1 invalid, 1 unreadable\n")
        .on("checker-answer"),
    run("folder, searched at every depth in the byte order of the paths",
        {{"d/sub/1.ans", squareAnswer}, {"d/a-c.ans", "p\n1\n0 0 1\n"}, {"d/a/b.ans", "Impossible\n"},
         {"d/z.ans", "p\n2\n0 1 1 1\n1 0 0 0\n"}, {"d/notes.txt", "x"}},
        {"d/"}, 1,
        "d/a-c.ans: invalid: line 4, byte 1 (segment 1 of 1): Unexpected end of file - int32 expected (d/a-c.ans)\n"
        "d/a/b.ans: valid: warning: The claim was not checked: no segments were given to check it against\n"
        "d/sub/1.ans: valid\n"
        "d/z.ans: invalid: The region is empty: segments 1 and 2 leave no point\n"
        "4 answers: 2 valid, 2 invalid, 0 unreadable\n")
        .on("checker-answer"),
    run("folder with --inputs, one input missing",
        {{"t/1.ans", "Impossible\n"}, {"t/1.in", "2\n0 1 1 1\n1 0 0 0\n"}, {"t/2.ans", squareAnswer},
         {"t/3.ans", "Impossible\n"}, {"t/3.in", "1\n0 0 1 0\n"}},
        {"t", "--inputs"}, 2,
        "t/1.ans: valid\n"
        "t/2.ans: error: Can not open the input file \"t/2.in\"\n"
        "t/3.ans: invalid: The region is not empty: the checker accepts the point 0.5 0.5\n"
        "3 answers: 1 valid, 1 invalid, 1 unreadable\n")
        .on("checker-answer"),
    run("folder of valid answers", {{"d/1.ans", squareAnswer}}, {"d"}, 0, "d/1.ans: valid\n1 answer: 1 valid, 0 invalid, 0 unreadable\n")
        .on("checker-answer"),
    run("--output with many answers", {{"a.ans", squareAnswer}, {"b.ans", squareAnswer}},
        {"a.ans", "b.ans", "--output", "out.txt"}, 2, "")
        .on("checker-answer")
        .withErr("--output, --picture and --segments are for one answer, not for many or a folder\n")
        .leaving({}),
    run("--segments with a folder", {{"d/1.ans", squareAnswer}, {"seg.txt", "0\n"}}, {"d", "--segments", "seg.txt"}, 2, "")
        .on("checker-answer")
        .withErr("--output, --picture and --segments are for one answer, not for many or a folder\n"),
    run("folder without answers", {{"d/1.txt", squareAnswer}, {"a.ans", squareAnswer}}, {"a.ans", "d"}, 2, "")
        .on("checker-answer")
        .withErr("The folder \"d\" holds no answer named *.ans\n"),
    run("--inputs with an answer not named *.ans", {{"a.txt", squareAnswer}}, {"a.txt", "--inputs"}, 2, "")
        .on("checker-answer")
        .withErr("--inputs reads the input of X.ans from X.in beside it, and \"a.txt\" is not named *.ans\n"),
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
                 .withErr("line 2, byte 5 (segment 1 of 1): Expected integer, but \"x\" found (seg.txt)\n"),
             "seg.txt", "1\n0 0 x 0\n"),
    withFile(validated("segments' file with more in it", "Impossible\n", {"--segments", "seg.txt"}, 2, "")
                 .withErr("line 3, byte 1: Extra information after the segments: the count is 1, and \"1\" follows (seg.txt)\n"),
             "seg.txt", "1\n0 0 1 0\n1\n"),
    validated("output file that cannot be written", squareAnswer, {"--output", "no/such/out.txt"}, 2, "")
        .withErr("Can not write the output to \"no/such/out.txt\"\n"),
    // The canonical layout only under --layout: checker-answer reads as the checker does.
    validated("canonical layout under --layout", squareAnswer, {"--layout"}, 0, squareReport),
    validated("tab between integers under --layout", tabbedSquare, {"--layout"}, 1,
              "answer: invalid\nclaim: point\n"
              "reason: line 3, byte 2: expected one space between integers, found a tab (0x09)\n"),
    validated("tab between integers without --layout", tabbedSquare, 0, squareReport),
    // Nothing is written over a file the validator reads or writes besides.
    validated("output naming the answer", squareAnswer, {"--output", "answer.txt"}, 2, "")
        .withErr("Two of the files named are one: the answer \"answer.txt\" and the output \"answer.txt\"\n")
        .leaving({}),
    validated("picture naming the answer by another path", squareAnswer, {"--picture", "./answer.txt"}, 2, "")
        .withErr("Two of the files named are one: the answer \"answer.txt\" and the picture \"./answer.txt\"\n")
        .leaving({}),
    validated("output naming the answer through a link", squareAnswer, {"--output", "link.txt"}, 2, "")
        .withLink("link.txt", "answer.txt")
        .withErr("Two of the files named are one: the answer \"answer.txt\" and the output \"link.txt\"\n")
        .leaving({})
        .leftOutOnWindows("a POSIX link: the Windows build compares full paths, as its C runtime has no inodes"),
    withFile(validated("output naming the segments' file", "Impossible\n", {"--segments", "seg.txt", "--output", "seg.txt"},
                       2, "")
                 .withErr("Two of the files named are one: the segments' file \"seg.txt\" and the output \"seg.txt\"\n"),
             "seg.txt", "1\n0 0 1 0\n")
        .leaving({}),
    validated("output and picture naming one file", squareAnswer, {"--output", "x.txt", "--picture", "x.txt"}, 2, "")
        .withErr("Two of the files named are one: the output \"x.txt\" and the picture \"x.txt\"\n")
        .leaving({}),
    validated("segments' file naming the answer", squareAnswer, {"--segments", "answer.txt"}, 2, "")
        .withErr("Two of the files named are one: the answer \"answer.txt\" and the segments' file \"answer.txt\"\n")
        .leaving({}),
    validated("picture naming the answer through a hard link", squareAnswer, {"--picture", "hard.svg"}, 2, "")
        .withHardLink("hard.svg", "answer.txt")
        .withErr("Two of the files named are one: the answer \"answer.txt\" and the picture \"hard.svg\"\n")
        .leaving({{"hard.svg", squareAnswer}})
        .leftOutOnWindows("a POSIX link: the Windows build compares full paths, as its C runtime has no inodes"),
    // Past the file size limit a write fails as any other: no cut file is left.
    validated("picture past the file size limit", squareAnswer, {"--picture", "region.svg"}, 2, "")
        .withFileSizeLimit(512)
        .withErr("Can not write the picture to \"region.svg\"\n")
        .leaving({})
        .leftOutOnWindows("a file size limit of POSIX, which Wine meets with a short write that it reports as whole"),
    // Through a link the write cuts the link's target: that is the file removed
    // (the link left dangling is no file of the folder).
    validated("picture through a link past the file size limit", squareAnswer, {"--picture", "region.svg"}, 2, "")
        .withLink("region.svg", "drawn.svg")
        .withFileSizeLimit(512)
        .withErr("Can not write the picture to \"region.svg\"\n")
        .leaving({})
        .leftOutOnWindows("a file size limit of POSIX, which Wine meets with a short write that it reports as whole"),
    validated("output of a long first line past the file size limit", std::string(600, 'x') + "\n0\n",
              {"--output", "out.txt"}, 2, "")
        .withFileSizeLimit(512)
        .withErr("Can not write the output to \"out.txt\"\n")
        .leaving({})
        .leftOutOnWindows("a file size limit of POSIX, which Wine meets with a short write that it reports as whole"),
    // The report is the result: lost on a full disk, the run has failed.
    validated("report on a full disk", squareAnswer, {"--output", "out.txt"}, 2, "")
        .withOutputToFullDisk()
        .withErr("Can not write the report to standard output\n")
        .leaving({}),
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

const char wineKeepsItsFilesUnderTmpdir[] = "Wine itself keeps its files under TMPDIR";

// An answer of more than 512 bytes in the canonical layout.
const std::string manySegments = "inside\n100\n" + times("0 0 10 0\n", 100);

const CheckerCase icpcCases[] = {
    run("help in another case is the input file", {{"ans.txt", squareAnswer}}, {"--Help"}, 42, squareReport)
        .on("checker-answer-icpc")
        .withInput(Input::file, "ans.txt"),
    icpc("valid", "\n", squareAnswer, {}, 42, squareReport),
    icpc("invalid", "\n", "p\n2\n0 1 1 1\n1 0 0 0\n", {}, 43, "answer: invalid\n" + facingAwayReport),
    icpc("input not read without the flag", "garbage", squareAnswer, {}, 42, squareReport),
    icpc("same segments as the input", squareAnswer + 7, squareAnswer, {"segments_in_input"}, 42, squareReport),
    icpc("segments differing from the input", "1\n0 0 1 0\n", squareAnswer, {"segments_in_input"}, 43,
         "answer: invalid\nclaim: point\nsegments: 4 (0 of zero length)\n"
         "reason: The answer has 4 segments, input.txt has 1\n"),
    icpc("impossible checked against the input", "2\n0 1 1 1\n1 0 0 0\n", "Impossible\n", {"segments_in_input"}, 42,
         "answer: valid\nclaim: impossible\nsegments: 2 (0 of zero length)\nregion: empty\ndepth: -0.5\n"),
    icpc("impossible refuted by the input", squareAnswer + 7, "Impossible\n", {"segments_in_input"}, 43,
         "answer: invalid\nclaim: impossible\nsegments: 4 (0 of zero length)\nregion: area\nbounded: yes\n"
         "depth: 5\nwitness: 5 5\nreason: The region is not empty: the checker accepts the point 5 5\n"),
    icpc("empty answer", "\n", "", {}, 43, "answer: invalid\nreason: Answer file is empty (standard input)\n"),
    icpc("malformed answer, read loosely", "\n", malformedAnswer, {"loose_layout"}, 43,
         "answer: invalid\nclaim: point\nreason: line 2, byte 1: Expected integer, but \"xyz\" found (standard input)\n"),
    // A token of 200 MB is refused once the bytes held of it are read; the
    // report shows its start as the contracts show text, byte 26 escaped.
    icpc("token of 200 MB, read loosely", "\n", "", {"loose_layout"}, 43,
         "answer: invalid\nclaim: point\nreason: line 3, byte 1 (segment 1 of 1): Expected integer, but \"7\\x1A" + std::string(heldTokenBytes - 2, '7') +
             "...\" found (standard input)\n")
        .withGeneratedInput({"Point\n1\n7\x1a", std::string(1 << 20, '7'), 200, "\n"}),
    icpc("malformed input", "2\n0 0\n", "Impossible\n", {"segments_in_input"}, 1, "")
        .withErr("line 3, byte 1 (segment 1 of 2): Unexpected end of file - int32 expected (input.txt)\n"),
    icpc("unknown flag", "\n", squareAnswer, {"case_sensitive"}, 1, "").withErr("Unknown flag: \"case_sensitive\"\n"),
    icpc("point line without its text", "\n", squareAnswer, {"point_line="}, 1, "")
        .withErr("The flag point_line= needs the point answer's first line after the \"=\"\n"),
    icpc("point line twice", "\n", squareAnswer, {"point_line=inside", "point_line=inside"}, 1, "")
        .withErr("The flag point_line= is given twice\n"),
    icpc("point line naming Impossible", "\n", "Impossible\n", {"point_line=Impossible"}, 1, "")
        .withErr("The flag point_line= names a point answer's first line, which can not be Impossible\n"),
    icpc("answer on a pipe", "\n", "", {}, 42, squareReport).withInput(Input::pipe, squareAnswer),
    // The pipe is read twice through a copy under TMPDIR, which no name leads to.
    icpc("answer on a pipe copied under TMPDIR", "\n", "", {}, 42, squareReport)
        .withInput(Input::pipe, squareAnswer)
        .withEnvironment("TMPDIR", ".")
        .leaving({})
        .leftOutOnWindows(wineKeepsItsFilesUnderTmpdir),
    icpc("answer on a pipe with TMPDIR empty", "\n", "", {}, 42, squareReport)
        .withInput(Input::pipe, squareAnswer)
        .withEnvironment("TMPDIR", ""),
    icpc("answer on a pipe with TMPDIR missing", "\n", "", {}, 1, "")
        .withInput(Input::pipe, squareAnswer)
        .withEnvironment("TMPDIR", "nowhere")
        .withErr("Can not copy the answer (standard input) to a temporary file in \"nowhere\": "
                 "No such file or directory\n")
        .leftOutOnWindows(wineKeepsItsFilesUnderTmpdir),
    icpc("answer on a pipe with TMPDIR a file", "\n", "", {}, 1, "")
        .withInput(Input::pipe, squareAnswer)
        .withEnvironment("TMPDIR", "input.txt")
        .withErr("Can not copy the answer (standard input) to a temporary file in \"input.txt\": Not a directory\n")
        .leftOutOnWindows(wineKeepsItsFilesUnderTmpdir),
    icpc("answer on a pipe past the file size limit", "\n", "", {}, 1, "")
        .withInput(Input::pipe, manySegments)
        .withEnvironment("TMPDIR", std::nullopt)
        .withFileSizeLimit(512)
        .withErr("Can not copy the answer (standard input) to a temporary file in \"/tmp\": File too large\n")
        .leaving({})
        .leftOutOnWindows("a file size limit of POSIX, which Wine meets with a short write that it reports as whole"),
    icpc("report on a full disk", "\n", squareAnswer, {}, 1, "")
        .withOutputToFullDisk()
        .withErr("Can not write the report to standard output\n"),
    icpc("impossible and byte 26 after a blank, read loosely", "\n", "Impossible\n \x1a", {"loose_layout"}, 42,
         uncheckedImpossible),
    icpc("point answer empty by less than the tolerance", nearlyMeeting, "p\n" + nearlyMeeting, {"segments_in_input"},
         43,
         "answer: invalid\nclaim: point\nsegments: 2 (0 of zero length)\nregion: empty\n"
         "depth: -2.3283064387071006e-10\n"
         "reason: The region is empty, but by less than the tolerance: the checker accepts the point "
         "1073741823.5 0.5\n"),
    icpc("impossible on lines 1.9e-5 apart", linesApart, "Impossible\n", {"segments_in_input"}, 42,
         "answer: valid\nclaim: impossible\n" + linesApartFound +
             "warning: The region is empty by less than the tolerance: " + accepts + linesApartPoint + "\n"),
    icpc("standard input closed", "\n", squareAnswer, {}, 1, "")
        .withInput(Input::closed)
        .withErr("Standard input, the answer, is closed\n")
        .leftOutOnWindows("Wine gives a closed descriptor 0 a handle of its own"),
};

class AnswerValidatorIcpc : public testing::TestWithParam<CheckerCase> {};

TEST_P(AnswerValidatorIcpc, ExitCodesAreTheAnswerValidators) { expectCheckerCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, AnswerValidatorIcpc, testing::ValuesIn(icpcCases), ROW_NAMES);

std::string exampleAnswer(const std::string& example) {
    std::ifstream in(std::string(EXAMPLES_DIR) + "/" + example + "/answer.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The examples' answers, each in the canonical layout: a dodecagon of 14
// lines, the last "866 -500 1000 0", and an Impossible alone.
const std::string dodecagon = exampleAnswer("inside");
const std::string impossible = exampleAnswer("impossible");

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string withCrLf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

std::string withoutFinalLineFeed(const std::string& text) { return text.substr(0, text.size() - 1); }

std::string withSpaceBeforeLastLineFeed(const std::string& text) { return withoutFinalLineFeed(text) + " \n"; }

const std::string pointClaim = "claim: point\n";
// Symmetric about the origin: its largest disc is centred there, its radius
// the distance of the nearest edges, those from 866 500 to 500 866 and their
// turns: 1366/√2 = 965.9078631...
const std::string dodecagonReport = "answer: valid\nclaim: point\nsegments: 12 (0 of zero length)\nregion: area\n"
                                    "bounded: yes\ndepth: 965.9078631008239\nwitness: 0 0\n";
const std::string impossibleClaim = "claim: impossible\n";

// An answer checker-answer-icpc refuses, as BAPCtools calls it on a package
// whose test_group.yaml says answer_validator_args: [point_line=Point].
CheckerCase refused(std::string what, std::string answer, const std::string& claim, const std::string& reason) {
    return icpc(std::move(what), "\n", std::move(answer), {"point_line=Point"}, 43,
                "answer: invalid\n" + claim + "reason: " + reason + "\n");
}

const std::string notPointLine = "expected the first line \"Point\" or \"Impossible\", found ";

const CheckerCase layoutCases[] = {
    // What BAPCtools' generic invalidation makes of the two samples.
    refused("space before the first byte", " " + dodecagon, "",
            "line 1, byte 1: expected no blank at the start of a line, found a space (0x20)"),
    refused("zero before the first byte", "0" + dodecagon, "", "line 1, byte 1: " + notPointLine + "\"0Point\""),
    refused("plus before the first byte", "+" + dodecagon, "", "line 1, byte 1: " + notPointLine + "\"+Point\""),
    refused("one more final line feed", dodecagon + "\n", pointClaim,
            "line 15, byte 1: expected the end of the file after 12 segments, found an empty line"),
    refused("no final line feed", withoutFinalLineFeed(dodecagon), pointClaim,
            "line 14, byte 16: expected a line feed, found the end of the file"),
    refused("CR LF line ends", withCrLf(dodecagon), "",
            "line 1, byte 6: expected a line feed, found a carriage return (0x0d)"),
    refused("space before the last line feed", withSpaceBeforeLastLineFeed(dodecagon), pointClaim,
            "line 14, byte 16: expected no blank at the end of a line, found a space (0x20)"),
    refused("letter case swapped", replaced(dodecagon, "Point", "pOINT"), "",
            "line 1, byte 1: " + notPointLine + "\"pOINT\""),
    refused("impossible after a space", " " + impossible, "",
            "line 1, byte 1: expected no blank at the start of a line, found a space (0x20)"),
    refused("impossible with one more final line feed", impossible + "\n", impossibleClaim,
            "line 2, byte 1: expected the segment count or the end of the file, found an empty line"),
    refused("impossible without its line feed", withoutFinalLineFeed(impossible), "",
            "line 1, byte 11: expected a line feed, found the end of the file"),
    refused("impossible with CR LF", withCrLf(impossible), "",
            "line 1, byte 11: expected a line feed, found a carriage return (0x0d)"),
    refused("impossible with a space before its line feed", withSpaceBeforeLastLineFeed(impossible), "",
            "line 1, byte 11: expected no blank at the end of a line, found a space (0x20)"),
    refused("impossible with its case swapped", "iMPOSSIBLE\n", "",
            "line 1, byte 1: " + notPointLine + "\"iMPOSSIBLE\""),
    // The layout's other refusals.
    refused("tab between integers", replaced(dodecagon, "1000 0", "1000\t0"), pointClaim,
            "line 3, byte 5: expected one space between integers, found a tab (0x09)"),
    refused("two segments on one line", replaced(dodecagon, "866 500\n866", "866 500 866"), pointClaim,
            "line 3, byte 15: expected a line feed after four integers, found a space (0x20)"),
    refused("empty line between segments", replaced(dodecagon, "\n866 500", "\n\n866 500"), pointClaim,
            "line 4, byte 1: expected segment 2 of 12, found an empty line"),
    refused("two spaces between integers", replaced(dodecagon, "1000 0", "1000  0"), pointClaim,
            "line 3, byte 6: expected an integer after one space, found a space (0x20)"),
    refused("tab at the start of a segment", replaced(dodecagon, "\n1000", "\n\t1000"), pointClaim,
            "line 3, byte 1: expected no blank at the start of a line, found a tab (0x09)"),
    refused("three integers on a segment's line", replaced(dodecagon, "866 500\n", "866\n"), pointClaim,
            "line 3, byte 11: expected four integers on the line, found a line feed (0x0a)"),
    refused("two integers on the count's line", replaced(dodecagon, "12\n", "12 0\n"), pointClaim,
            "line 2, byte 3: expected a line feed after the segment count, found a space (0x20)"),
    refused("count beyond the segments", replaced(dodecagon, "12\n", "13\n"), pointClaim,
            "line 15, byte 1: expected segment 13 of 13, found the end of the file"),
    refused("negative count", replaced(dodecagon, "12\n", "-12\n"), pointClaim,
            "line 2, byte 1: expected a non-negative segment count, found \"-12\""),
    refused("leading zero", replaced(dodecagon, "1000 0", "01000 0"), pointClaim,
            "line 3, byte 1: expected an integer without a leading zero, found \"01000\""),
    refused("plus sign", replaced(dodecagon, "1000 0 866", "1000 0 +866"), pointClaim,
            "line 3, byte 8: expected an integer without \"+\", found \"+866\""),
    refused("minus zero", replaced(dodecagon, "\n0 1000", "\n-0 1000"), pointClaim,
            "line 6, byte 1: expected 0 without a sign, found \"-0\""),
    refused("integer beyond 32 bits", replaced(dodecagon, "1000 0", "2147483648 0"), pointClaim,
            "line 3, byte 1: expected a 32-bit integer, found \"2147483648\""),
    refused("not an integer", replaced(dodecagon, "1000 0", "1e3 0"), pointClaim,
            "line 3, byte 1: expected an integer, found \"1e3\""),
    refused("token of 80 digits, quoted in part", replaced(dodecagon, "1000 0", std::string(80, '7') + " 0"),
            pointClaim,
            "line 3, byte 1: expected a 32-bit integer, found \"" + std::string(45, '7') + "\xE2\x80\xA6 [35 more bytes]\""),
    refused("empty first line", "\n" + dodecagon, "", "line 1, byte 1: expected the first line, found an empty line"),
    // No byte at all is no answer, whatever the layout: refused as the checker fails it.
    refused("empty file", "", "", "Answer file is empty (standard input)"),
    refused("byte outside printable ASCII in the first line", replaced(dodecagon, "Point", "Po\xc3\xafnt"), "",
            "line 1, byte 3: expected printable ASCII in the first line, found byte 195 (0xc3)"),
    refused("byte 26 after the segments", dodecagon + "\x1a", pointClaim,
            "line 15, byte 1: expected the end of the file after 12 segments, found byte 26 (0x1a)"),
    refused("byte 255 between integers", replaced(dodecagon, "1000 0", "1000\xff" "0"), pointClaim,
            "line 3, byte 5: expected one space between integers, found byte 255 (0xff)"),
    refused("carriage return after the count", replaced(dodecagon, "12\n", "12\r\n"), pointClaim,
            "line 2, byte 3: expected a line feed, found a carriage return (0x0d)"),
    refused("long first line, quoted in part", std::string(100, 'P') + "\n0\n", "",
            "line 1, byte 1: " + notPointLine + "\"" + std::string(44, 'P') + "\xE2\x80\xA6 [56 more bytes]\""),
    // What the report quotes it escapes once, as the contracts do.
    refused("backslash in the first line", replaced(dodecagon, "Point", "Po\\x41nt"), "",
            "line 1, byte 1: " + notPointLine + "\"Po\\\\x41nt\""),
    icpc("first line of another character, read loosely", "\n", replaced(dodecagon, "Point", "Po\xc3\xafnt\x1b"),
         {"point_line=Point", "loose_layout"}, 43,
         "answer: invalid\nreason: line 1, byte 1: " + notPointLine + "\"Po\xc3\xafnt\\x1B\"\n"),
    // Without point_line any first line of the layout is a point answer's;
    // loose_layout reads the answer as the checker does, point_line aside.
    icpc("swapped case without point_line", "\n", replaced(dodecagon, "Point", "pOINT"), {}, 42, dodecagonReport),
    icpc("CR LF read loosely", "\n", withCrLf(dodecagon), {"point_line=Point", "loose_layout"}, 42, dodecagonReport),
    icpc("swapped case read loosely", "\n", replaced(withCrLf(dodecagon), "Point", "pOINT"),
         {"loose_layout", "point_line=Point"}, 43, "answer: invalid\nreason: line 1, byte 1: " + notPointLine + "\"pOINT\"\n"),
    // A read error is met again by the readers, and told as it always was.
    withFile(icpc("answer that cannot be read", "\n", "", {}, 1, "")
                 .withInput(Input::file, "folder")
                 .withErr("Can not read the answer file (standard input)\n"),
             "folder/.keep", ""),
    icpc("tab between integers on a pipe", "\n", "", {}, 43,
         "answer: invalid\nclaim: point\nreason: line 3, byte 5: expected one space between integers, found a tab (0x09)\n")
        .withInput(Input::pipe, replaced(dodecagon, "1000 0", "1000\t0")),
};

class AnswerLayout : public testing::TestWithParam<CheckerCase> {};

TEST_P(AnswerLayout, RefusedAtTheByteOfTheFault) { expectCheckerCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, AnswerLayout, testing::ValuesIn(layoutCases), ROW_NAMES);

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

// A near miss names a point of an empty region: the checker itself must
// accept it, as the output of the point answer.
void expectNamedPointAccepted(const std::string& segments) {
    TempDir folder;
    const std::string answer = "p\n" + segments;
    folder.write("answer.txt", answer);
    folder.write("input.txt", "\n");
    ProcessOptions options;
    options.workDir = folder.path();
    const ProcessResult validation = runProcess({executablePath("checker-answer"), "answer.txt"}, options);
    const std::size_t at = validation.out.find(accepts);
    ASSERT_NE(at, std::string::npos) << answer << validation.out;
    const std::size_t from = at + accepts.size();
    folder.write("out.txt", "p\n" + validation.out.substr(from, validation.out.find('\n', from) - from) + "\n");
    const ProcessResult judged = runProcess({executablePath("checker"), "input.txt", "out.txt", "answer.txt"}, options);
    EXPECT_TRUE(judged.exited && judged.exitStatus == 0) << answer << validation.out << judged.out;
}

TEST(AnswerValidatorWitness, CheckerAcceptsEveryNearMissNamed) {
    for (const std::string& segments : {linesApart, clockwiseTriangle, nearlyMeeting, thinStrip}) {
        expectNamedPointAccepted(segments);
    }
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
