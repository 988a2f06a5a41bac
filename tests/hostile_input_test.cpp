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

// A file beyond the memory a judging system allows the checker is a fail of
// the set-up, reported as one and never a crash; of the contestant's line only
// what the message quotes is kept, so its length costs nothing. The sanitizers
// reserve far more address space than any such limit, so only the plain build
// runs these. The files are made only by the row that runs, as they are
// hundreds of MB.
struct MemoryLimitRow {
    std::string what;
    std::string (*output)();
    std::string (*answer)();
    int status;
    std::string out;
};

PRINTS_AS_WHAT(MemoryLimitRow)

std::string longLine() { return std::string(100 << 20, 'w') + "\n"; }
std::string quotedLongLine() { return "wrong answer expected p, found " + std::string(2097151 - 18, 'w') + "\n"; }

const MemoryLimitRow memoryLimitRows[] = {
    {"answer line", [] { return std::string("p\n5 1\n"); }, [] { return longLine() + "1\n0 0 10 0\n"; }, 6,
     "FAIL Not enough memory to read the files\n"},
    {"output line", [] { return longLine() + "5 1\n"; }, [] { return std::string(segment); }, 5, quotedLongLine()},
    // Four million segments take 64 MiB as integers, all the address space allowed.
    {"answer segments", [] { return std::string("p\n5 1\n"); },
     [] {
         constexpr int count = 4 << 20;
         std::string answer = "p\n" + std::to_string(count) + "\n";
         answer.reserve(answer.size() + 8 * static_cast<std::size_t>(count));
         for (int i = 0; i < count; ++i) answer += "0 0 1 0\n";
         return answer;
     },
     6, "FAIL Not enough memory for the answer's segments (ans.txt)\n"},
};

class HostileInputUnderMemoryLimit : public testing::TestWithParam<MemoryLimitRow> {};

TEST_P(HostileInputUnderMemoryLimit, EndsInAVerdict) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address space is the sanitizer's";
#else
    const MemoryLimitRow& row = GetParam();
    TempDir dir;
    withFiles(row.output(), row.answer()).writeFiles(dir.path());
    ProcessOptions options;
    options.workDir = dir.path();
    options.addressSpaceLimit = 64 << 20;
    const ProcessResult result =
        runProcess({executablePath("checker"), "input.txt", "output.txt", "ans.txt"}, options);
    ASSERT_TRUE(result.exited) << "ended by signal " << result.signal;
    EXPECT_EQ(result.exitStatus, row.status);
    EXPECT_EQ(result.out, row.out);
#endif
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileInputUnderMemoryLimit, testing::ValuesIn(memoryLimitRows), ROW_NAMES);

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
