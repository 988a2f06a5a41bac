// The cases that every judging system meets, one row each, judged by checker,
// checker-icpc, checker-cms and checker-dmoj: the same verdict and message,
// each told in its own contract's words, escapes and files.
#include "tests/support/checker_case.h"
#include "tests/support/repeated_text.h"
#include "tests/support/task_fixtures.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

namespace {

struct ContractRow {
    std::string what;
    std::string output;
    std::string answer;
    int status;           // checker's exit status
    std::string prefix;   // the console prefix
    std::string message;  // as checker prints it, the bytes as they are
    std::string err;      // checker's standard error: the distance, when the point was judged
    // What checker-icpc's judgemessage.txt holds after the verdict line.
    std::string figures = "";
    // The message as CMS and as DMOJ (and checker-icpc) write it, where escapes change it.
    std::optional<std::string> ascii = std::nullopt;
    std::optional<std::string> utf8 = std::nullopt;
};

PRINTS_AS_WHAT(ContractRow)

// After the verdict line of a judged point: the point as read, each
// coordinate as "%.17g" prints it, then the figures.
std::string judgedFigures(const std::string& point, const std::string& distance, const std::string& segment,
                          int beyond, int count) {
    const std::string of = " of " + std::to_string(count);
    return "the point " + point + " as read\nlargest signed distance: " + distance + "given by segment " + segment + "\nbeyond the tolerance of " +
           std::to_string(beyond) + of + " segments\n";
}

std::string differenceAt(int byte, const std::string& expected, const std::string& found) {
    return "first lines differ at byte " + std::to_string(byte) + "; from byte 0, expected \"" + expected +
           "\", found \"" + found + "\"\n";
}

// What printf shows for (1.7e308 - 1e308) / sqrt(2): both products of the
// distance overflow, so it is computed with the direction scaled first.
const std::string farOutsideDistance =
    "49497474683058318587716322882186536937022947256997386434777685813691718146809884660807388381756993078606519254"
    "37315198886969708749756183985875946444501876186825696939797951064508778715240440820986199311133132340148345824"
    "1941928223445635139107049090891213484865826268526470042015023205837067684780831636717568.0000000000\n";

const char wrongAnswer[] = "wrong answer ";
const char presentationError[] = "wrong output format ";
const char fail[] = "FAIL ";
const std::string& e = twoByteCharacter;
const char answerCutShort[] = "Unexpected end of file - int32 expected (ans.txt)";

// A byte of the contestant's first line: the quote ends at a zero byte, or
// where byte 255 ends the file; icpc's line of the difference shows the rest.
ContractRow firstLineByte(std::string what, const std::string& line, const std::string& quoted,
                          std::optional<std::string> ascii, std::optional<std::string> utf8, const std::string& shown) {
    return {std::move(what), line + "\n5 5\n", squareAnswer, 5, wrongAnswer, "expected inside, found " + quoted, "",
            differenceAt(3, "inside", shown),
            ascii ? std::optional<std::string>("expected inside, found " + *ascii) : std::nullopt,
            utf8 ? std::optional<std::string>("expected inside, found " + *utf8) : std::nullopt};
}

const ContractRow rows[] = {
    {"accepted", pointInside, squareAnswer, 0, "ok ", "", "-5.0000000000\n",
     judgedFigures("(5, 5)", "-5.0000000000\n", "1 of 4, from (0, 0) to (10, 0)", 0, 4)},
    {"wrong answer", pointOutside, squareAnswer, 5, wrongAnswer, tooFarMessage, "5.0000000000\n",
     judgedFigures("(15, 5)", "5.0000000000\n", "2 of 4, from (10, 0) to (10, 10)", 1, 4)},
    {"presentation error", malformedPoint, squareAnswer, 4, presentationError, "Expected double, but \"abc\" found", ""},
    {"malformed answer", pointInside, malformedAnswer, 6, fail, "Expected integer, but \"xyz\" found (ans.txt)", ""},
    {"impossible both ways", "Impossible\n", "Impossible\n", 0, "ok ", "Impossible", ""},
    {"impossible where a point exists", "Impossible\n", squareAnswer, 5, wrongAnswer,
     "expected inside, found Impossible", "", differenceAt(0, "inside", "Impossible")},
    {"extra output after impossible", "Impossible\nmore\n", "Impossible\n", 4, presentationError,
     "Extra information in the output file", ""},
    // Products that a fused multiply-add would not round put this point on the
    // other side of the tolerance.
    {"just inside the tolerance, far from the origin", "Point\n386304573.0980093 192572862.1949962\n",
     "Point\n1\n201356113 -252274706 533400027 546374429\n", 0, "ok ", "", "0.0000099893\n",
     judgedFigures("(386304573.09800929, 192572862.19499621)", "0.0000099893\n", "1 of 1, from (201356113, -252274706) to (533400027, 546374429)", 0, 1)},
    {"far outside where both products overflow", "Point\n1.7e308 1e308\n", "Point\n1\n0 0 2 2\n", 5, wrongAnswer,
     tooFarMessage, farOutsideDistance, judgedFigures("(1.6999999999999999e+308, 1e+308)", farOutsideDistance, "1 of 1, from (0, 0) to (2, 2)", 1, 1)},
    {"farther than any double", "p\n1.7e308 -1.7e308\n", "p\n1\n0 0 2 2\n", 5, wrongAnswer, tooFarMessage, "inf\n",
     judgedFigures("(1.6999999999999999e+308, -1.6999999999999999e+308)", "inf\n", "1 of 1, from (0, 0) to (2, 2)", 1, 1)},
    {"empty answer file", pointInside, "", 6, fail, "Answer file is empty (ans.txt)", ""},
    // The answer is read whole before the output is judged: each is the jury's
    // fail, where the first lines alone would give a verdict.
    {"answer impossible in lower case", "impossible\n", "impossible\n", 6, fail, answerCutShort, ""},
    {"answer impossible with a trailing blank", "Impossible", "Impossible \n", 6, fail, answerCutShort, ""},
    {"answer cut short against impossible", "Impossible", "Point\n2\n0 0 1 0\n", 6, fail, answerCutShort, ""},
    {"zero byte inside a coordinate", pointInside, std::string("inside\n1\n0 0\0" "9 0 1\n", 19), 6, fail,
     "Expected integer, but \"0\" found (ans.txt)", ""},
    {"jury's invalid byte in a fail", pointInside, "inside\n1\n0 0 1 \x80\n", 6, fail,
     "Expected integer, but \"\x80\" found (ans.txt)", "", "", "Expected integer, but \"\\x80\" found (ans.txt)",
     "Expected integer, but \"\\x80\" found (ans.txt)"},
    firstLineByte("zero byte in the first line", std::string("ins\0de", 6), "ins", std::nullopt, std::nullopt,
                  "ins\\x00de"),
    firstLineByte("escape byte in the first line", "ins\x1B" "de", "ins\x1B" "de", "ins\\x1Bde", "ins\\x1Bde",
                  "ins\\x1Bde"),
    firstLineByte("stray continuation byte in the first line", "ins\x80" "de", "ins\x80" "de", "ins\\x80de",
                  "ins\\x80de", "ins\\x80de"),
    firstLineByte("byte 0xFF ends the file in the first line", "ins\xFF" "de", "ins", std::nullopt, std::nullopt, "ins"),
    firstLineByte("a valid character in the first line", "ins" + e + "de", "ins" + e + "de", "ins\\xC3\\xA9de",
                  std::nullopt, "ins" + e + "de"),
    // Else the contestant's own "\x80" would read as the escape of byte 0x80.
    firstLineByte("backslash in the first line", "ins\\x80de", "ins\\x80de", "ins\\\\x80de", "ins\\\\x80de",
                  "ins\\\\x80de"),
};

std::map<std::string, std::string> filesOf(const ContractRow& row) {
    return {{"input.txt", "\n"}, {"output.txt", row.output}, {"ans.txt", row.answer}, {"fb/.keep", ""}};
}

CheckerCase onChecker(const ContractRow& row) {
    return run(row.what, filesOf(row), testFiles(), row.status, row.prefix + row.message + "\n").withErr(row.err);
}

// Exit 42 or 43, and the verdict line with its figures in judgemessage.txt;
// a fail is a judge error, its reason in judgeerror.txt; a judged point leaves a picture.
CheckerCase onIcpc(const ContractRow& row) {
    const std::string message = row.utf8.value_or(row.message);
    const int status = row.status == 0 ? 42 : row.status == 6 ? 1 : 43;
    std::map<std::string, std::optional<std::string>> left;
    if (row.status == 6) left["fb/judgeerror.txt"] = row.prefix + message + "\n";
    else left["fb/judgemessage.txt"] = row.prefix + message + "\n" + row.figures;
    if (!row.err.empty()) left["fb/judgeimage.svg"] = std::nullopt;
    return run(row.what, filesOf(row), {"input.txt", "ans.txt", "fb"}, status, "")
        .on("checker-icpc")
        .withInput(ProcessOptions::Input::file, "output.txt")
        .leaving(left);
}

// The score on standard output and the verdict for the admins; a fail is an
// evaluation failure, never a score.
CheckerCase onCms(const ContractRow& row) {
    const std::string line = row.prefix + row.ascii.value_or(row.message) + "\n";
    const std::vector<std::string> args = {"input.txt", "ans.txt", "output.txt"};
    if (row.status == 6) return run(row.what, filesOf(row), args, 1, "").on("checker-cms").withErr(line);
    return run(row.what, filesOf(row), args, 0, row.status == 0 ? "1.0\n" : "0.0\n")
        .on("checker-cms")
        .withErr((row.status == 0 ? "translate:success\n" : "translate:wrong\n") + std::string("ADMIN_MESSAGE: ") + line);
}

// Exit 0 to 3 and the message alone as the feedback.
CheckerCase onDmoj(const ContractRow& row) {
    const std::string message = row.utf8.value_or(row.message);
    const int status = row.status == 0 ? 0 : row.status == 5 ? 1 : row.status == 4 ? 2 : 3;
    return run(row.what, filesOf(row), testFiles(), status, message.empty() ? "" : message + "\n").on("checker-dmoj");
}

std::vector<CheckerCase> cases() {
    std::vector<CheckerCase> all;
    for (const ContractRow& row : rows) {
        for (auto [contract, judged] : {std::pair{" checker", onChecker}, std::pair{" icpc", onIcpc},
                                        std::pair{" cms", onCms}, std::pair{" dmoj", onDmoj}}) {
            CheckerCase one = judged(row);
            one.what += contract;
            all.push_back(std::move(one));
        }
    }
    return all;
}

class EveryContract : public testing::TestWithParam<CheckerCase> {};

TEST_P(EveryContract, TellsTheSameVerdictInItsOwnWords) { expectCheckerCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, EveryContract, testing::ValuesIn(cases()), ROW_NAMES);

}  // namespace
