// Huge and hostile files: the verdict each must get, and that every run keeps
// the properties the fuzzing oracle checks. Nothing here is timed.
#include "fuzz/properties.h"
#include "fuzz/run_case.h"
#include "tests/support/executables.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

namespace {

// Big files take their time, more so under the sanitizers; only a hang is a fault.
constexpr int bigFileTimeLimitMs = 300000;

const char segment[] = "p\n1\n0 0 10 0\n";

RunRecord judged(const FuzzCase& fuzzCase, int timeLimitMs = caseTimeLimitMs) {
    // Under Wine a run's start alone can take a second on a loaded machine.
    if (runsTheWindowsBuild() && timeLimitMs < 10 * caseTimeLimitMs) timeLimitMs = 10 * caseTimeLimitMs;
    RunRecord run = runCase(executablePath("checker"), fuzzCase, timeLimitMs);
    for (const std::string& broken : brokenProperties(fuzzCase, run)) ADD_FAILURE() << broken;
    return run;
}

FuzzCase withFiles(std::string output, std::string answer) {
    FuzzCase fuzzCase;
    fuzzCase.output = std::move(output);
    fuzzCase.answer = std::move(answer);
    return fuzzCase;
}

// A judged run: the files, made only by the row that runs, as many are
// hundreds of MB, and everything the run must print.
struct FileRow {
    std::string what;
    std::string (*output)();
    std::string (*answer)();
    int status;
    std::string out;
    std::string err;
};

PRINTS_AS_WHAT(FileRow)

std::string text(const char* bytes) { return bytes; }
std::string longLine(char byte) { return std::string(100 << 20, byte); }
// What quitf keeps of a long first line after "expected p, found ".
std::string quotedLongLine(char byte) { return "wrong answer expected p, found " + std::string(2097151 - 18, byte) + "\n"; }
const char belowTheSegment[] = "-1.0000000000\n";

const FileRow hugeFileRows[] = {
    {"point followed by hundreds of megabytes of blanks",
     [] {
         std::string blanks(200 << 20, ' ');
         for (std::size_t i = 0; i < blanks.size(); i += 7) blanks[i] = "\t\r\n"[i % 3];
         return "p\n5 1" + blanks;
     },
     [] { return text(segment); }, 0, "ok \n", belowTheSegment},
    {"first line of one hundred megabytes", [] { return longLine('w') + "\n5 1\n"; }, [] { return text(segment); },
     5, quotedLongLine('w'), ""},
    {"same first line of one hundred megabytes", [] { return longLine('L') + "\r\n5 1"; },
     [] { return longLine('L') + "\n1\n0 0 10 0"; }, 0, "ok \n", belowTheSegment},
    {"number of ten megabytes where the point should be", [] { return "p\n" + std::string(10 << 20, '7') + " 1\n"; },
     [] { return text(segment); }, 5, "wrong answer Given point has a non-finite coordinate\n", ""},
    {"token of ten megabytes where the point should be", [] { return "p\n" + std::string(10 << 20, 'j') + " 1\n"; },
     [] { return text(segment); }, 4,
     "wrong output format Expected double, but \"" + std::string(10 << 20, 'j') + "\" found\n", ""},
    {"impossible with no line end", [] { return text("Impossible"); }, [] { return text("Impossible"); }, 0,
     "ok Impossible\n", ""},
    {"point missing with no line end", [] { return text("p 5 1"); }, [] { return text("p 5 1"); }, 4,
     "wrong output format Unexpected end of file - double expected\n", ""},
    {"segments with no line end", [] { return text("p\n5 1"); }, [] { return text("p\n1 0 0 10 0"); }, 0, "ok \n",
     belowTheSegment},
};

class HugeFiles : public testing::TestWithParam<FileRow> {};

TEST_P(HugeFiles, EndInTheirVerdict) {
    const FileRow& row = GetParam();
    const RunRecord run = judged(withFiles(row.output(), row.answer()), bigFileTimeLimitMs);
    EXPECT_EQ(run.process.exitStatus, row.status);
    EXPECT_EQ(run.process.out, row.out);
    EXPECT_EQ(run.process.err, row.err);
}

INSTANTIATE_TEST_SUITE_P(Rows, HugeFiles, testing::ValuesIn(hugeFileRows), ROW_NAMES);

// The memory a judging system allows the checker, as its cases in
// tests/cases/HostileInputUnderMemoryLimit/ have it.
constexpr rlim_t judgeMemory = 64 << 20;

// A first line that never ends, in either file, is read within the judge's
// memory until the judge's time limit ends the run. The sanitizers reserve far
// more address space than any such limit, so only the plain build runs it.
TEST(HostileInputUnderMemoryLimit, EndlessFirstLineRunsUntilTheTimeLimit) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address space is the sanitizer's";
#else
    TempDir dir;
    withFiles("p\n5 1\n", segment).writeFiles(dir.path());
    ProcessOptions options;
    options.workDir = dir.path();
    options.addressSpaceLimit = judgeMemory;
    options.timeLimitMs = 1500;
    for (const auto& files : {std::pair<std::string, std::string>{"output.txt", "/dev/zero"},
                              {"/dev/zero", "ans.txt"},
                              {"/dev/zero", "/dev/zero"}}) {
        SCOPED_TRACE(files.first + " against " + files.second);
        const ProcessResult result =
            runProcess({executablePath("checker"), "input.txt", files.first, files.second}, options);
        EXPECT_TRUE(result.timedOut) << "exited with " << result.exitStatus << ": " << result.out;
    }
    // An answer with no byte at all is known before the output is read.
    withFiles("", "").writeFiles(dir.path());
    const ProcessResult empty = runProcess({executablePath("checker"), "input.txt", "/dev/zero", "ans.txt"}, options);
    EXPECT_FALSE(empty.timedOut);
    EXPECT_EQ(empty.out, "FAIL Answer file is empty (ans.txt)\n");
#endif
}

// Every position of a small accepted test, in either file, holding one of the
// bytes that the readers treat specially, in place of the byte there or before it.
TEST(HostileInput, SpecialBytesAtEveryPosition) {
    const std::string output = "p\r\n5 1\n";
    const std::string answer = "p\n2\n0 0 10 0\n3 3 3 3\n";
    for (char special : {'\0', '\x1a', '\xff'}) {
        for (bool inOutput : {true, false}) {
            const std::string& original = inOutput ? output : answer;
            for (std::size_t at = 0; at <= original.size(); ++at) {
                for (bool replace : {true, false}) {
                    if (replace && at == original.size()) continue;
                    std::string changed = original;
                    if (replace) changed[at] = special;
                    else changed.insert(at, 1, special);
                    SCOPED_TRACE(testing::Message() << "byte " << int(static_cast<unsigned char>(special)) << " at "
                                                    << at << (inOutput ? " of the output" : " of the answer"));
                    judged(inOutput ? withFiles(changed, answer) : withFiles(output, changed));
                }
            }
        }
    }
}

}  // namespace
