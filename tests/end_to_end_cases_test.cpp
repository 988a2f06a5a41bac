// The end-to-end cases: every folder of tests/cases/<suite>/ run as a test of
// its own, Rows/<suite>.<test>/<case>, the test named by the suite's file, so
// that a case is added by adding its folder (docs/testing.md#end-to-end-cases).
// In a suite that is a table, each row runs once per column, as
// Rows/<suite>.<test>/<row>_<column>.
#include "tests/support/case_folder.h"
#include "tests/support/checker_case.h"
#include "oracle/temp_dir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> foldersIn(const fs::path& folder) {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

// A case folder, or a column of a table's row (`column` set).
class CaseFolder : public testing::Test {
public:
    CaseFolder(std::string folder, std::string column, std::string suiteFault)
        : folder_(std::move(folder)), column_(std::move(column)), suiteFault_(std::move(suiteFault)) {}

    void TestBody() override {
        ASSERT_EQ(suiteFault_, "");
        std::string error;
        const std::optional<CheckerCase> row =
            column_.empty() ? readCaseFolder(folder_, error) : readTableCase(folder_, column_, error);
        ASSERT_TRUE(row) << folder_ << ": " << error;
        expectCheckerCase(*row);
    }

private:
    std::string folder_;
    std::string column_;
    std::string suiteFault_;
};

void registerCase(const std::string& suite, const std::string& name, const std::string& folder,
                  const std::string& column, const std::string& suiteFault) {
    testing::RegisterTest(suite.c_str(), name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [=]() -> CaseFolder* { return new CaseFolder(folder, column, suiteFault); });
}

bool registerEveryCase() {
    for (const fs::path& suite : foldersIn(CASES_DIR)) {
        const std::string suiteName = "Rows/" + suite.filename().string();
        std::string error;
        const std::optional<std::string> test = readSuiteFile(suite.string(), error);
        // A suite without its test's name still shows, as a test that fails.
        if (!test) {
            registerCase(suiteName, "SuiteFile", suite.string(), "", error);
            continue;
        }
        const std::vector<std::string> columns = readSuiteColumns(suite.string());
        for (const fs::path& folder : foldersIn(suite)) {
            const std::string name = *test + "/" + folder.filename().string();
            if (columns.empty()) {
                registerCase(suiteName, name, folder.string(), "", "");
                continue;
            }
            // A row that misses a column, or holds one more, still shows, as a test that fails.
            if (const std::optional<std::string> fault = tableRowFault(folder.string(), columns)) {
                registerCase(suiteName, name, folder.string(), "", *fault);
                continue;
            }
            for (const std::string& column : columns) {
                registerCase(suiteName, name + "_" + column, folder.string(), column, "");
            }
        }
    }
    return true;
}

[[maybe_unused]] const bool everyCaseRegistered = registerEveryCase();

// What the reader takes from a folder, the writer of the dump mode writes
// back byte for byte: a row dumped from C++ runs as it ran there.
// A table's column is written back as a case folder whose given/ is the row's.
TEST(CaseFolders, EachIsWrittenBackAsItStands) {
    TempDir scratch;
    for (const fs::path& suite : foldersIn(CASES_DIR)) {
        const std::vector<std::string> columns = readSuiteColumns(suite.string());
        for (const fs::path& folder : foldersIn(suite)) {
            SCOPED_TRACE(folder.string());
            for (const std::string& column : columns.empty() ? std::vector<std::string>{""} : columns) {
                SCOPED_TRACE(column);
                std::string error;
                const std::optional<CheckerCase> row = column.empty() ? readCaseFolder(folder.string(), error)
                                                                      : readTableCase(folder.string(), column, error);
                ASSERT_TRUE(row) << error;
                const std::string written = scratch.pathOf("case");
                writeCaseFolder(*row, written);
                std::map<std::string, std::string> expected = filesBelow((folder / column).string());
                if (!column.empty()) {
                    for (const auto& [name, bytes] : filesBelow((folder / "given").string())) {
                        expected["given/" + name] = bytes;
                    }
                }
                EXPECT_EQ(filesBelow(written), expected);
            }
        }
    }
}

// A table's row runs in every column of its suite: one that misses a column,
// or holds a folder of none, is a fault; each column reads the row's given/
// and none of its own.
TEST(CaseFolders, TableRowHoldsGivenAndEveryColumnAlone) {
    const std::vector<std::string> columns = {"checker", "dmoj"};
    TempDir row;
    row.write("given/ans.txt", "Impossible\n");
    row.write("checker/case", "run checker\nargs ans.txt ans.txt ans.txt\nexit 0\n");
    EXPECT_EQ(tableRowFault(row.path(), columns), "no folder for the column dmoj: every row runs in every column");
    row.write("dmoj/case", "run checker-dmoj\nargs ans.txt ans.txt ans.txt\nexit 0\n");
    EXPECT_EQ(tableRowFault(row.path(), columns), std::nullopt);
    std::string error;
    const std::optional<CheckerCase> read = readTableCase(row.path(), "dmoj", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->files, (std::map<std::string, std::string>{{"ans.txt", "Impossible\n"}}));
    row.write("dmoj/given/ans.txt", "Impossible\n");
    EXPECT_FALSE(readTableCase(row.path(), "dmoj", error));
    EXPECT_EQ(error, "dmoj/\"given\" is no part of a case folder");
    row.write("cms/case", "run checker-cms\nargs ans.txt ans.txt ans.txt\nexit 0\n");
    EXPECT_EQ(tableRowFault(row.path(), columns), "\"cms\" is neither given/ nor a column of the table");
}

// A row built in C++ and run with CHECKER_DUMP_CASES set writes itself as
// the folder its case has, here one of a stale feedback folder's.
TEST(CaseFolders, RowRunInTheDumpModeWritesItsCase) {
    const CheckerCase row =
        run("stale picture and judge error removed",
            {{"input.txt", "\n"}, {"output.txt", "Impossible\n"}, {"ans.txt", "Impossible\n"}, {"fb/.keep", ""},
             {"fb/judgeimage.svg", "old"}, {"fb/judgeerror.txt", "old"}},
            {"input.txt", "ans.txt", "fb"}, 42, "")
            .on("checker-icpc")
            .withInput(ProcessOptions::Input::file, "output.txt")
            .leaving({{"fb/judgemessage.txt", "ok Impossible\n"}})
            .removing({"fb/judgeimage.svg", "fb/judgeerror.txt"});
    TempDir dump;
    setenv("CHECKER_DUMP_CASES", dump.path().c_str(), 1);
    expectCheckerCase(row);
    unsetenv("CHECKER_DUMP_CASES");
    EXPECT_EQ(filesBelow(dump.pathOf("CaseFolders/stale_picture_and_judge_error_removed")),
              filesBelow(std::string(CASES_DIR) + "/IcpcContract/stale_picture_and_judge_error_removed"));
    EXPECT_EQ(dump.read("CaseFolders/suite"), "test RowRunInTheDumpModeWritesItsCase\n");
}

}  // namespace
