// Hostile files: every byte the readers treat specially at every position of
// a small test, each run keeping the properties the fuzzing oracle checks, and
// first lines that never end under the judge's memory. Nothing here is timed;
// the huge files' verdicts are cases (tests/cases/HugeFiles/).
#include "oracle/properties.h"
#include "oracle/run_case.h"
#include "tests/support/executables.h"
#include "oracle/run_process.h"
#include "oracle/temp_dir.h"

#include <gtest/gtest.h>

namespace {

const char segment[] = "p\n1\n0 0 10 0\n";

RunRecord judged(const FuzzCase& fuzzCase) {
    // Under Wine a run's start alone can take a second on a loaded machine.
    const int timeLimitMs = runsTheWindowsBuild() ? 10 * caseTimeLimitMs : caseTimeLimitMs;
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
