// Every executable's --help against its golden file (tests/golden/help/), its
// --version against the one version of the code, and the tables the help
// texts are written from against the exit statuses of their contracts.
#include "answer/answer_command_line.h"
#include "answer_icpc/answer_icpc_contract.h"
#include "cms/cms_contract.h"
#include "dmoj/dmoj_contract.h"
#include "harness/call_words.h"
#include "harness/version.h"
#include "icpc/icpc_contract.h"
#include "picture_checker/picture_contract.h"
#include "tests/support/checker_case.h"
#include "tests/support/executable_calls.h"
#include "tests/support/help_golden.h"
#include "tests/support/test_names.h"
#include "verdict/result_codes.h"
#include "visualizer/visualizer_contract.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

using Input = ProcessOptions::Input;

// Asked for help or the version, an executable reads nothing and writes no file.
CheckerCase asked(const std::string& executable, const std::string& what, std::vector<std::string> args,
                  std::string out) {
    return run(executable + " " + what, {}, std::move(args), 0, std::move(out)).on(executable).leaving({});
}

std::vector<CheckerCase> helpCases() {
    std::vector<CheckerCase> cases;
    for (const std::string& name : executableNames()) {
        const std::string help = goldenHelp(name);
        cases.push_back(asked(name, "help", {"--help"}, help));
        // More arguments than any call takes: help comes before the count's test.
        cases.push_back(asked(name, "help before many arguments", {"--help", "a", "b", "c", "d", "e", "f"}, help));
        if (const std::optional<JudgingCall> call = judgingCall(name)) {
            std::vector<std::string> args = {"--help"};
            args.insert(args.end(), call->args.begin(), call->args.end());
            cases.push_back(asked(name, "help before a whole call", args, help));
        }
        // Help reads nothing: once checker-answer-icpc took --help for its
        // input file and read the answer from the terminal.
        cases.push_back(asked(name, "help with standard input closed", {"--help"}, help).withInput(Input::closed));
        // checker's own contract knows no --version: there it is an input file's path.
        if (name != "checker") {
            cases.push_back(asked(name, "version", {"--version"},
                                  name + " (KORVANE checker) " + checkerVersion + "\n"));
        }
    }
    return cases;
}

class HelpText : public testing::TestWithParam<CheckerCase> {};

TEST_P(HelpText, PrintsItsGoldenText) { expectCheckerCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, HelpText, testing::ValuesIn(helpCases()), ROW_NAMES);

const CommandHelp* const tables[] = {&icpcHelp, &cmsHelp, &dmojHelp, &pictureHelp, &visualizerHelp,
                                     &answerHelp, &answerIcpcHelp};

// A judging executable's help names each exit status its contract maps a
// verdict to once, and no other: a status changed in the contract's map
// changes the help, and one the map drops cannot stay in it.
TEST(HelpTable, JudgingExecutablesListTheStatusesOfTheirContracts) {
    for (const CommandHelp* help : tables) {
        if (help->verdictStatus == nullptr) continue;
        SCOPED_TRACE(help->name);
        std::set<int> fromTable;
        for (int result = resultOk; result <= resultFail; ++result) fromTable.insert(help->verdictStatus(result));
        std::multiset<int> listed;
        for (const ExitHelp& row : help->exits) listed.insert(exitStatus(*help, row));
        EXPECT_EQ(std::multiset<int>(fromTable.begin(), fromTable.end()), listed);
    }
}

// The table parses each flag in the form its help shows: alone, with the
// next word as its value, or with the rest of its word; a word that is no
// row's flag, or only starts as one, is an operand.
TEST(HelpTable, ParsesEachFlagInTheFormItShows) {
    constexpr FlagHelp flags[] = {{"--strict", ""}, {"--output OUT", ""}, {"point_line=TEXT", ""}};
    const CommandHelp help = {"x", "", "", flags, nullptr, {}, ""};
    char words[][16] = {"x", "--strict", "point_line=a b", "answer", "--output", "--strict",
                        "point_line=", "--stricter", "point_line", "--output"};
    char* argv[std::size(words)];
    for (std::size_t i = 0; i < std::size(words); ++i) argv[i] = words[i];
    const std::vector<CallWord> read = callWords(help, 1, static_cast<int>(std::size(words)), argv);
    ASSERT_EQ(read.size(), 8u);
    const auto expect = [&read](std::size_t at, const FlagHelp* flag, const char* value) {
        SCOPED_TRACE(read[at].word);
        EXPECT_EQ(read[at].flag, flag);
        EXPECT_STREQ(read[at].value, value);
    };
    expect(0, &flags[0], nullptr);
    expect(1, &flags[2], "a b");
    expect(2, nullptr, nullptr);
    expect(3, &flags[1], "--strict");  // a value is the next word, whatever it is
    expect(4, &flags[2], "");
    expect(5, nullptr, nullptr);
    expect(6, nullptr, nullptr);
    expect(7, &flags[1], nullptr);  // the last word: its value is missing
    EXPECT_TRUE(takesValue(flags[1]));
    EXPECT_TRUE(takesValue(flags[2]));
    EXPECT_FALSE(takesValue(flags[0]));
}

// What a terminal of 80 columns shows without wrapping; the usage lines, one
// line whatever their length, aside.
TEST(HelpText, NoLineButTheUsageIsWiderThanEightyColumns) {
    for (const std::string& name : executableNames()) {
        if (name == "checker") continue;  // its release notes are one line each, as its contract has them
        std::istringstream text(goldenHelp(name));
        std::string line;
        while (std::getline(text, line) && line.find(" --help | --version") == std::string::npos) {}
        while (std::getline(text, line)) EXPECT_LE(line.size(), 80u) << name << ": " << line;
    }
}

// The contract asks for 13 release notes between "Latest features: " and an
// empty line, each "*) " and a line; they tell a user what each round gave,
// so none names a folder of the project but docs/, nor an instruction count.
TEST(CheckerHelp, ThirteenReleaseNotesInAUsersWords) {
    std::istringstream text(goldenHelp("checker"));
    std::string line;
    while (std::getline(text, line) && line != "Latest features: ") {}
    int notes = 0;
    while (std::getline(text, line) && !line.empty()) {
        ++notes;
        EXPECT_EQ(line.compare(0, 3, "*) "), 0) << line;
        std::string withoutDocs = line;
        for (std::size_t at; (at = withoutDocs.find("docs/")) != std::string::npos;) withoutDocs.erase(at, 5);
        EXPECT_EQ(withoutDocs.find('/'), std::string::npos) << "a folder in: " << line;
        EXPECT_EQ(line.find("instruction"), std::string::npos) << line;
    }
    EXPECT_EQ(notes, 13);
}

}  // namespace

namespace {

// The tables that run every executable on a test call each as its usage says:
// by the files' names in either form of usage, with the output on standard
// input where the usage reads it so, and not at all where no output is judged.
TEST(JudgingCall, FollowsTheUsage) {
    const std::optional<JudgingCall> checker = judgingCall("checker");
    ASSERT_TRUE(checker);
    EXPECT_EQ(checker->args, (std::vector<std::string>{"input.txt", "output.txt", "ans.txt"}));
    EXPECT_FALSE(checker->outputOnStandardInput);
    const std::optional<JudgingCall> icpc = judgingCall("checker-icpc");
    ASSERT_TRUE(icpc);
    EXPECT_EQ(icpc->args, (std::vector<std::string>{"input.txt", "ans.txt", "fb"}));
    EXPECT_TRUE(icpc->outputOnStandardInput);
    const std::optional<JudgingCall> picture = judgingCall("checker-picture");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->args, (std::vector<std::string>{"input.txt", "output.txt", "ans.txt", "picture.svg"}));
    EXPECT_FALSE(judgingCall("checker-answer"));
    EXPECT_FALSE(judgingCall("checker-answer-icpc"));
}

}  // namespace
