// Every bundled example judged by every executable, each in its own contract,
// its answer proved by the answer validator, and its kept picture the one
// checker-picture draws today.
#include "tests/support/checker_case.h"
#include "tests/support/example_pictures.h"
#include "tests/support/test_names.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// Reads to the end of the file without changing a byte. A missing file reads as empty, so a
// misspelt example name shows up as a failed expectation and not as a read error.
std::string exampleFile(const std::string& example, const std::string& name) {
    std::ifstream in(std::string(EXAMPLES_DIR) + "/" + example + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The files each case starts from. The empty fb/.keep puts an fb folder among them, which the icpc
// and visualizer calls name as their third argument.
std::map<std::string, std::string> exampleFiles(const std::string& example) {
    return {{"input.txt", exampleFile(example, "input.txt")},
            {"output.txt", exampleFile(example, "output.txt")},
            {"answer.txt", exampleFile(example, "answer.txt")},
            {"fb/.keep", ""}};
}

// One example's outcome in each contract: status is checker's exit status, icpc and dmoj are those
// executables' own, and prefix is printed by checker and checker-cms but not by checker-dmoj.
struct Expected {
    std::string example;
    int status;
    std::string prefix;
    std::string message;
    std::string err;  // the distance, when the point is judged
    int icpc;
    // Chooses the score, 1.0 or 0.0, and the translate line; the exit status of checker-cms is 0
    // either way.
    bool cmsScores;
    int dmoj;
};

const char tooFar[] = "Given point is too far from nearest answer-point";

// A negative distance lies inside the region. The extra-output row has a distance although its
// verdict is a format error, so its point was judged before the extra text was reported.
const Expected expected[] = {
    {"inside", 0, "ok ", "", "-746.4734509054\n", 42, true, 0},
    {"just-outside", 5, "wrong answer ", tooFar, "0.0010001185\n", 43, false, 1},
    {"impossible", 0, "ok ", "Impossible", "", 42, true, 0},
    {"impossible-missed", 5, "wrong answer ", "expected Point, found Impossible", "", 43, false, 1},
    {"malformed-point", 4, "wrong output format ", "Expected double, but \"abc\" found", "", 43, false, 2},
    {"extra-output", 4, "wrong output format ", "Extra information in the output file", "-965.9078631008\n", 43, false, 2},
    {"xml-report", 5, "wrong answer ", tooFar, "0.4829567781\n", 43, false, 1},
};

// One report serves every example whose answer is not Impossible, so their answers must describe
// the same region. An example with another polygon needs a report of its own.
const char pointAnswerReport[] = "answer: valid\nclaim: point\nsegments: 12 (0 of zero length)\nregion: area\n"
                                 "bounded: yes\ndepth: 965.9078631008239\nwitness: 0 0\n";
const char impossibleAnswerReport[] =
    "answer: valid\nclaim: impossible\nwarning: The claim was not checked: no segments were given to check it against\n";

// Builds six cases for each example, told apart by the suffix after its name, and one more for the
// XML report: 7 * 6 + 1 = 43.
std::vector<CheckerCase> rows() {
    const std::vector<std::string> files = {"input.txt", "output.txt", "answer.txt"};
    std::vector<CheckerCase> all;
    for (const Expected& e : expected) {
        const auto bytes = exampleFiles(e.example);
        // With an empty message the prefix's trailing blank stays, so the inside example expects
        // "ok " and a line end.
        const std::string line = e.prefix + e.message + "\n";
        all.push_back(run(e.example + " checker", bytes, files, e.status, line).withErr(e.err));
        all.push_back(run(e.example + " icpc", bytes, {"input.txt", "answer.txt", "fb"}, e.icpc, "")
                          .on("checker-icpc")
                          .withInput(ProcessOptions::Input::file, "output.txt"));
        // Here the answer comes before the output, the reverse of the order checker and
        // checker-dmoj take.
        all.push_back(run(e.example + " cms", bytes, {"input.txt", "answer.txt", "output.txt"}, 0,
                          e.cmsScores ? "1.0\n" : "0.0\n")
                          .on("checker-cms")
                          .withErr((e.cmsScores ? "translate:success\n" : "translate:wrong\n") + std::string("ADMIN_MESSAGE: ") + line));
        // An accepted point has no message, and then nothing at all is expected, not even an empty
        // line.
        all.push_back(run(e.example + " dmoj", bytes, files, e.dmoj, e.message.empty() ? "" : e.message + "\n")
                          .on("checker-dmoj"));
        // The picture of every verdict, and nothing else.
        all.push_back(run(e.example + " visualizer", bytes, {"input.txt", "answer.txt", "fb"}, 0, "")
                          .on("checker-visualizer")
                          .withInput(ProcessOptions::Input::file, "output.txt")
                          .leaving({{"fb/judgeimage.svg", std::nullopt}}));
        // Each answer is in the canonical layout, as BAPCtools' packages set up
        // as docs/answer-validator.md says validate it.
        const bool impossible = bytes.at("answer.txt") == "Impossible\n";
        // The validator reads the answer on standard input and exits 42 for each example, whatever
        // the verdict on the contestant's output.
        all.push_back(run(e.example + " answer validator", bytes, {"input.txt", "point_line=Point"}, 42,
                          impossible ? impossibleAnswerReport : pointAnswerReport)
                          .on("checker-answer-icpc")
                          .withInput(ProcessOptions::Input::file, "answer.txt"));
    }
    // As docs/contract.md says to run it: into report.xml, in the XML form.
    std::vector<std::string> xmlArgs = files;
    // The report's path and the option follow the three usual files, in that order.
    xmlArgs.insert(xmlArgs.end(), {"report.xml", "-appes"});
    // With a report, standard output only points to the file, while the exit status 5 and the
    // distance on standard error stay as in the plain xml-report row.
    all.push_back(run("xml-report checker with its report", exampleFiles("xml-report"), xmlArgs, 5,
                      "\nSee file to check exit message\n")
                      .withErr("0.4829567781\n")
                      .withReport("report.xml", std::string("<?xml version=\"1.0\" encoding=\"windows-1251\"?>") +
                                                    "<result outcome = \"wrong-answer\">" + tooFar + "</result>\n"));
    return all;
}

class Examples : public testing::TestWithParam<CheckerCase> {};

TEST_P(Examples, JudgedInEveryContract) { expectCheckerCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, Examples, testing::ValuesIn(rows()), ROW_NAMES);

// A picture kept beside an example goes stale silently when the drawing
// changes; docs/picture.md shows it.
TEST(ExamplePictures, AreWhatCheckerPictureDrawsToday) {
    for (const std::string& example : picturedExamples()) {
        const std::string drawn = drawExamplePicture(EXAMPLES_DIR, example);
        // Ends the test at the first example that cannot be drawn; a picture that merely differs,
        // below, lets the loop go on to the others.
        ASSERT_FALSE(drawn.empty()) << example;
        EXPECT_TRUE(drawn == exampleFile(example, "picture.svg"))
            << "examples/" << example << "/picture.svg is not what checker-picture draws; write it afresh with "
            << "cmake --build <build folder> --target example_pictures";
    }
}

}  // namespace
