// The end-to-end cases: every folder of tests/cases/<suite>/ run as a test of
// its own, Rows/<suite>.<test>/<case>, the test named by the suite's file, so
// that a case is added by adding its folder (docs/testing.md#end-to-end-cases).
#include "tests/support/case_folder.h"
#include "tests/support/checker_case.h"
#include "oracle/temp_dir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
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

class CaseFolder : public testing::Test {
public:
    CaseFolder(std::string folder, std::string suiteFault) : folder_(std::move(folder)), suiteFault_(std::move(suiteFault)) {}

    void TestBody() override {
        ASSERT_EQ(suiteFault_, "");
        std::string error;
        const std::optional<CheckerCase> row = readCaseFolder(folder_, error);
        ASSERT_TRUE(row) << folder_ << ": " << error;
        expectCheckerCase(*row);
    }

private:
    std::string folder_;
    std::string suiteFault_;
};

void registerCase(const std::string& suite, const std::string& name, const std::string& folder,
                  const std::string& suiteFault) {
    testing::RegisterTest(suite.c_str(), name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [=]() -> CaseFolder* { return new CaseFolder(folder, suiteFault); });
}

bool registerEveryCase() {
    for (const fs::path& suite : foldersIn(CASES_DIR)) {
        const std::string suiteName = "Rows/" + suite.filename().string();
        std::string error;
        const std::optional<std::string> test = readSuiteFile(suite.string(), error);
        // A suite without its test's name still shows, as a test that fails.
        if (!test) {
            registerCase(suiteName, "SuiteFile", suite.string(), error);
            continue;
        }
        for (const fs::path& folder : foldersIn(suite)) {
            registerCase(suiteName, *test + "/" + folder.filename().string(), folder.string(), "");
        }
    }
    return true;
}

[[maybe_unused]] const bool everyCaseRegistered = registerEveryCase();

// What the reader takes from a folder, the writer of the dump mode writes
// back byte for byte: a row dumped from C++ runs as it ran there.
TEST(CaseFolders, EachIsWrittenBackAsItStands) {
    TempDir scratch;
    for (const fs::path& suite : foldersIn(CASES_DIR)) {
        for (const fs::path& folder : foldersIn(suite)) {
            SCOPED_TRACE(folder.string());
            std::string error;
            const std::optional<CheckerCase> row = readCaseFolder(folder.string(), error);
            ASSERT_TRUE(row) << error;
            const std::string written = scratch.pathOf("case");
            writeCaseFolder(*row, written);
            EXPECT_EQ(filesBelow(written), filesBelow(folder.string()));
        }
    }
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
