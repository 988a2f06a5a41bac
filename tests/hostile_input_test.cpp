// Huge and hostile files: the verdict each must get, and that every run keeps
// the properties the fuzzing oracle checks. Nothing here is timed.
#include "fuzz/properties.h"
#include "fuzz/run_case.h"
#include "tests/support/executables.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

// Big files take their time, more so under the sanitizers; only a hang is a fault.
constexpr int bigFileTimeLimitMs = 300000;

const char segment[] = "p\n1\n0 0 10 0\n";

RunRecord judged(const FuzzCase& fuzzCase, int timeLimitMs = caseTimeLimitMs) {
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

TEST(HostileInput, PointFollowedByHundredsOfMegabytesOfBlanks) {
    std::string blanks(200 << 20, ' ');
    for (std::size_t i = 0; i < blanks.size(); i += 7) blanks[i] = "\t\r\n"[i % 3];
    RunRecord run = judged(withFiles("p\n5 1" + blanks, segment), bigFileTimeLimitMs);
    EXPECT_EQ(run.process.exitStatus, 0);
    EXPECT_EQ(run.process.out, "ok \n");
    EXPECT_EQ(run.process.err, "-1.0000000000\n");
}

TEST(HostileInput, FirstLineOfOneHundredMegabytes) {
    RunRecord run = judged(withFiles(std::string(100 << 20, 'w') + "\n5 1\n", segment), bigFileTimeLimitMs);
    EXPECT_EQ(run.process.exitStatus, 5);
    // The message is cut where quitf's buffer ends.
    EXPECT_EQ(run.process.out, "wrong answer expected p, found " + std::string(2097151 - 18, 'w') + "\n");
}

TEST(HostileInput, SameFirstLineOfOneHundredMegabytes) {
    const std::string line(100 << 20, 'L');
    RunRecord run = judged(withFiles(line + "\r\n5 1", line + "\n1\n0 0 10 0"), bigFileTimeLimitMs);
    EXPECT_EQ(run.process.exitStatus, 0);
    EXPECT_EQ(run.process.out, "ok \n");
}

// Under the memory a judging system may allow the checker: first lines of any
// length are judged, since only what the message quotes is kept of them, and
// segments beyond that memory are a fail of the set-up, never a crash. The
// sanitizers reserve far more address space than any such limit, so only the
// plain build can run these.
#if !defined(__SANITIZE_ADDRESS__)
constexpr rlim_t judgeMemory = 32 << 20;

ProcessResult judgedUnderMemoryLimit(const FuzzCase& fuzzCase) {
    TempDir dir;
    fuzzCase.writeFiles(dir.path());
    ProcessOptions options;
    options.workDir = dir.path();
    options.addressSpaceLimit = judgeMemory;
    return runProcess({executablePath("checker"), "input.txt", "output.txt", "ans.txt"}, options);
}

std::string manySegments(std::size_t count) {
    std::string answer = "p\n" + std::to_string(count) + "\n";
    for (std::size_t i = 0; i < count; ++i) answer += "0 0 1 1\n";
    return answer;
}
#endif

TEST(HostileInput, UnderTheJudgesMemoryLimit) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address space is the sanitizer's";
#else
    const std::string line(100 << 20, 'w');
    const std::string quoted(2097151 - 9, 'w');  // quitf's buffer holds "expected " and this much of the line
    struct Row {
        const char* what;
        FuzzCase files;
        int status;
        std::string out;
    } rows[] = {
        {"answer line beyond the limit", withFiles("p\n5 1\n", line + "\n1\n0 0 10 0\n"), 5,
         "wrong answer expected " + quoted + "\n"},
        {"output line beyond the limit", withFiles(line + "\n5 1\n", segment), 5,
         "wrong answer expected p, found " + std::string(2097151 - 18, 'w') + "\n"},
        {"the same line beyond the limit in both", withFiles(line + "\n5 1\n", line + "\n1\n0 0 10 0\n"), 0, "ok \n"},
        // 4·10^6 segments need 64 MB of coordinates.
        {"segments beyond the limit", withFiles("p\n5 1\n", manySegments(4000000)), 6,
         "FAIL Not enough memory for the answer's segments\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ProcessResult result = judgedUnderMemoryLimit(row.files);
        ASSERT_TRUE(result.exited) << "ended by signal " << result.signal;
        EXPECT_EQ(result.exitStatus, row.status);
        EXPECT_EQ(result.out, row.out);
    }
#endif
}

// A first line that never ends, in either file, is read within the judge's
// memory until the judge's time limit ends the run.
TEST(HostileInput, EndlessFirstLineRunsInBoundedMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address space is the sanitizer's";
#else
    TempDir dir;
    withFiles("p\n5 1\n", segment).writeFiles(dir.path());
    ProcessOptions options;
    options.workDir = dir.path();
    options.addressSpaceLimit = judgeMemory;
    options.timeLimitMs = 1500;
    const std::vector<std::vector<std::string>> commandLines = {
        {executablePath("checker"), "input.txt", "output.txt", "/dev/zero"},
        {executablePath("checker"), "input.txt", "/dev/zero", "ans.txt"},
        {executablePath("checker"), "input.txt", "/dev/zero", "/dev/zero"},
    };
    for (const auto& commandLine : commandLines) {
        SCOPED_TRACE(commandLine[2] + " against " + commandLine[3]);
        ProcessResult result = runProcess(commandLine, options);
        EXPECT_TRUE(result.timedOut) << "exited with " << result.exitStatus << ": " << result.out;
    }
#endif
}

TEST(HostileInput, TokenOfTenMegabytesWherePointShouldBe) {
    const std::string token(10 << 20, '7');
    RunRecord number = judged(withFiles("p\n" + token + " 1\n", segment), bigFileTimeLimitMs);
    EXPECT_EQ(number.process.exitStatus, 5);
    EXPECT_EQ(number.process.out, "wrong answer Given point has a non-finite coordinate\n");

    const std::string junk(10 << 20, 'j');
    RunRecord text = judged(withFiles("p\n" + junk + " 1\n", segment), bigFileTimeLimitMs);
    EXPECT_EQ(text.process.exitStatus, 4);
    EXPECT_EQ(text.process.out, "wrong output format Expected double, but \"" + junk + "\" found\n");
}

TEST(HostileInput, NoLineEndAnywhere) {
    EXPECT_EQ(judged(withFiles("Impossible", "Impossible")).process.out, "ok Impossible\n");
    EXPECT_EQ(judged(withFiles("p 5 1", "p 5 1")).process.out,
              "wrong output format Unexpected end of file - double expected\n");
    EXPECT_EQ(judged(withFiles("p\n5 1", "p\n1 0 0 10 0")).process.out, "ok \n");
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
