// Huge and hostile files: the verdict each must get, and that every run keeps
// the properties the fuzzing oracle checks. Nothing here is timed.
#include "answer/answer_reading.h"
#include "oracle/properties.h"
#include "oracle/run_case.h"
#include "tests/support/checker_case.h"
#include "tests/support/executables.h"
#include "oracle/run_process.h"
#include "oracle/temp_dir.h"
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
    {"point missing with no line end", [] { return text("p 5 1"); }, [] { return text("p 5 1\n0"); }, 4,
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

// Under the memory a judging system allows the checker: first lines of any
// length are judged, as only what the message quotes is kept of either, and
// segments beyond that memory are a fail of the set-up, reported as one and
// never a crash. The sanitizers reserve far more address space than any such
// limit, so only the plain build runs these.
constexpr rlim_t judgeMemory = 64 << 20;

const FileRow memoryLimitRows[] = {
    // quitf's buffer holds "expected " and the start of the answer's line.
    {"answer line", [] { return text("p\n5 1\n"); }, [] { return longLine('w') + "\n1\n0 0 10 0\n"; }, 5,
     "wrong answer expected " + std::string(2097151 - 9, 'w') + "\n", ""},
    {"output line", [] { return longLine('w') + "\n5 1\n"; }, [] { return text(segment); }, 5, quotedLongLine('w'),
     ""},
    {"the same line in both", [] { return longLine('L') + "\n5 1\n"; },
     [] { return longLine('L') + "\n1\n0 0 10 0\n"; }, 0, "ok \n", belowTheSegment},
    // Four million segments take 64 MiB as integers, all the address space allowed.
    {"answer segments", [] { return text("p\n5 1\n"); },
     [] {
         constexpr int count = 4 << 20;
         std::string answer = "p\n" + std::to_string(count) + "\n";
         answer.reserve(answer.size() + 8 * static_cast<std::size_t>(count));
         for (int i = 0; i < count; ++i) answer += "0 0 1 0\n";
         return answer;
     },
     6, "FAIL Not enough memory for the answer's segments (ans.txt)\n", ""},
};

class HostileInputUnderMemoryLimit : public testing::TestWithParam<FileRow> {};

TEST_P(HostileInputUnderMemoryLimit, EndsInAVerdict) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address space is the sanitizer's";
#else
    // Wine reserves more address space at its start than the limit allows.
    if (runsTheWindowsBuild()) GTEST_SKIP() << "left out on Windows: an address space limit of POSIX";
    const FileRow& row = GetParam();
    TempDir dir;
    withFiles(row.output(), row.answer()).writeFiles(dir.path());
    ProcessOptions options;
    options.workDir = dir.path();
    options.addressSpaceLimit = judgeMemory;
    const ProcessResult result =
        runProcess({executablePath("checker"), "input.txt", "output.txt", "ans.txt"}, options);
    ASSERT_TRUE(result.exited) << "ended by signal " << result.signal;
    EXPECT_EQ(result.exitStatus, row.status);
    EXPECT_EQ(result.out, row.out);
    EXPECT_EQ(result.err, row.err);
#endif
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileInputUnderMemoryLimit, testing::ValuesIn(memoryLimitRows), ROW_NAMES);

// A first line that never ends, in either file, is read within the judge's
// memory until the judge's time limit ends the run.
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

// Every executable in every role it reads, under an address-space limit of
// the reading's 16 MiB and what the executable maps of its own: /dev/zero,
// and lines of 1 GiB made by a writer as they are read (through a named pipe
// for a file read by its path, a pipe for standard input), so that they take
// no disk. The validators end at the first byte that decides, a zero byte or
// a token too long for any integer; the judging executables read /dev/zero
// until a second of processor time stops them, as a judge's limit would.
constexpr rlim_t readingMemory = 16 << 20;
// The executable's code, data and stack, and, for the single files' dynamic
// builds, the C and C++ libraries.
constexpr rlim_t ownMappings = 8 << 20;

constexpr std::size_t mebibyte = 1 << 20;
// A line of 1 GiB of `p`, the first line of a point answer and of its output.
GeneratedBytes longFirstLine(std::string tail) { return {"", std::string(mebibyte, 'p'), 1024, std::move(tail)}; }
// 1 GiB of blanks on the line of `head`.
GeneratedBytes longBlankLine(std::string head) { return {std::move(head), std::string(mebibyte, ' '), 1024, "\n"}; }
// A token of 1 GiB of digits after `head`.
GeneratedBytes longToken(std::string head) { return {std::move(head), std::string(mebibyte, '7'), 1024, "\n"}; }
const GeneratedBytes endlessZeros = {"", std::string(1 << 16, '\0'), endlessGeneration, ""};

const std::map<std::string, std::string> boundedFiles = {{"input.txt", ""},
                                                         {"output.txt", "p\n5 1\n"},
                                                         {"ans.txt", "p\n1\n0 0 10 0\n"},
                                                         {"impossible.txt", "Impossible\n"},
                                                         {"other.txt", "p\n1\n0 0 9 0\n"},
                                                         {"fb/.keep", ""}};

CheckerCase bounded(std::string what, std::string executable, std::vector<std::string> args, int status,
                    std::string out) {
    return run(std::move(what), boundedFiles, std::move(args), status, std::move(out))
        .on(std::move(executable))
        .withAddressSpaceLimit(readingMemory + ownMappings);
}

struct JudgingExecutable {
    std::string name;
    int accepted;  // its exit status for an accepted output
    std::string out;
    std::string err;
};

const JudgingExecutable judgingExecutables[] = {
    {"checker", 0, "ok \n", "-1.0000000000\n"},
    {"checker-cms", 0, "1.0\n", "translate:success\nADMIN_MESSAGE: ok \n"},
    {"checker-dmoj", 0, "", ""},
    {"checker-picture", 0, "ok \n", ""},
    {"checker-icpc", 42, "", ""},
    {"checker-visualizer", 0, "", ""},
};

bool readsOutputOnStandardInput(const std::string& name) { return name == "checker-icpc" || name == "checker-visualizer"; }

// Each executable's call on the three files; the output goes on standard
// input for those that read it there.
std::vector<std::string> judgingCall(const std::string& name, const std::string& input, const std::string& output,
                                     const std::string& answer) {
    if (readsOutputOnStandardInput(name)) return {input, answer, "fb"};
    if (name == "checker-cms") return {input, answer, output};
    if (name == "checker-picture") return {input, output, answer, "picture.svg"};
    return {input, output, answer};
}

CheckerCase judgedAs(const JudgingExecutable& judge, std::string what, const std::string& input,
                     const std::string& output, const std::string& answer) {
    CheckerCase row = bounded(judge.name + ": " + what, judge.name, judgingCall(judge.name, input, output, answer),
                              judge.accepted, judge.out)
                          .withErr(judge.err);
    if (readsOutputOnStandardInput(judge.name) && output != "long-output.txt") {
        row = row.withInput(ProcessOptions::Input::file, output);
    }
    return row;
}

std::vector<CheckerCase> boundedRows() {
    std::vector<CheckerCase> rows;
    for (const JudgingExecutable& judge : judgingExecutables) {
        rows.push_back(judgedAs(judge, "the input is /dev/zero, never read", "/dev/zero", "output.txt", "ans.txt"));
        rows.push_back(judgedAs(judge, "the answer is /dev/zero", "input.txt", "output.txt", "/dev/zero")
                           .runningToTheProcessorLimit(1));
        rows.push_back(judgedAs(judge, "the output is /dev/zero", "input.txt", "/dev/zero", "ans.txt")
                           .runningToTheProcessorLimit(1));
        CheckerCase longLines = judgedAs(judge, "the answer and the output have the same first line of 1 GiB",
                                         "input.txt", "long-output.txt", "long-answer.txt")
                                    .withGeneratedFile("long-answer.txt", longFirstLine("\n1\n0 0 10 0\n"));
        const GeneratedBytes longOutput = longFirstLine("\n5 1\n");
        if (readsOutputOnStandardInput(judge.name)) {
            rows.push_back(judgedAs(judge, "the output is a pipe of zero bytes", "input.txt", "output.txt", "ans.txt")
                               .withGeneratedInput(endlessZeros)
                               .runningToTheProcessorLimit(1));
            rows.push_back(longLines.withGeneratedInput(longOutput));
        } else {
            rows.push_back(longLines.withGeneratedFile("long-output.txt", longOutput));
        }
    }
    const std::string zeroInTheFirstLine =
        "line 1, byte 1: The first line holds a byte 0, which ends it in the checker's messages";
    const std::string zeroByteFound = "reason: line 1, byte 1: expected printable ASCII in the first line, found byte 0 (0x00)\n";
    const std::string heldToken = "Expected integer, but \"" + std::string(heldTokenBytes, '7') + "...\" found";
    const std::string extraAfterLongLine = "answer: invalid\nclaim: point\nreason: line 4, byte 1: Extra information after "
                                            "the segments: the count is 1, and \"x\" follows";
    const std::string otherSegments =
        "answer: invalid\nclaim: point\nsegments: 1 (0 of zero length)\n"
        "reason: Segment 1 of the answer differs from segment 1 of segments.txt\n";
    const GeneratedBytes longAnswer = longFirstLine("\n1\n0 0 10 0\nx\n");
    const GeneratedBytes longSegmentsLine = longBlankLine("1 0 0 10 0");
    for (const CheckerCase& row : {
             bounded("checker-answer: the answer is /dev/zero", "checker-answer", {"/dev/zero"}, 1,
                     "answer: invalid\nreason: " + zeroInTheFirstLine + " (/dev/zero)\n"),
             bounded("checker-answer: the answer is /dev/zero, in the canonical layout", "checker-answer",
                     {"/dev/zero", "--layout"}, 1, "answer: invalid\n" + zeroByteFound),
             bounded("checker-answer: the segments are /dev/zero", "checker-answer",
                     {"impossible.txt", "--segments", "/dev/zero"}, 2, "")
                 .withErr("line 1, byte 1: Expected integer, but \"...\" found (/dev/zero)\n"),
             bounded("checker-answer: the answer has a first line of 1 GiB", "checker-answer", {"long.txt"}, 1,
                     extraAfterLongLine + " (long.txt)\n")
                 .withGeneratedFile("long.txt", longAnswer),
             // Each answer of a list in the memory of one alone, and a refusal
             // ends its own judging only.
             bounded("checker-answer: two answers of a first line of 1 GiB", "checker-answer",
                     {"long.txt", "/dev/zero", "long2.txt"}, 1,
                     "long.txt: invalid: line 4, byte 1: Extra information after the segments: the count is 1, "
                     "and \"x\" follows (long.txt)\n"
                     "/dev/zero: invalid: " + zeroInTheFirstLine + " (/dev/zero)\n"
                     "long2.txt: invalid: line 4, byte 1: Extra information after the segments: the count is 1, "
                     "and \"x\" follows (long2.txt)\n"
                     "3 answers: 0 valid, 3 invalid, 0 unreadable\n")
                 .withGeneratedFile("long.txt", longAnswer)
                 .withGeneratedFile("long2.txt", longAnswer),
             bounded("checker-answer: the output of an answer whose first line of 1 GiB cannot be read again",
                     "checker-answer", {"long.txt", "--output", "out.txt"}, 2, "")
                 .withGeneratedFile("long.txt", longFirstLine("\n1\n0 0 10 0\n"))
                 .withErr("Can not write the output to \"out.txt\": the answer's first line is longer than the " +
                          std::to_string(answerLineKept) + " bytes kept of it, and \"long.txt\" cannot be read again\n")
                 .leaving({}),
             bounded("checker-answer: the answer has a token of 1 GiB", "checker-answer", {"long.txt"}, 1,
                     "answer: invalid\nclaim: point\nreason: line 2, byte 3 (segment 1 of 1): " + heldToken + " (long.txt)\n")
                 .withGeneratedFile("long.txt", longToken("p\n1 ")),
             bounded("checker-answer: the segments have a line of 1 GiB", "checker-answer",
                     {"other.txt", "--segments", "segments.txt"}, 1, otherSegments)
                 .withGeneratedFile("segments.txt", longSegmentsLine),
             bounded("checker-answer: the segments have a token of 1 GiB", "checker-answer",
                     {"impossible.txt", "--segments", "segments.txt"}, 2, "")
                 .withGeneratedFile("segments.txt", longToken("1 "))
                 .withErr("line 1, byte 3 (segment 1 of 1): " + heldToken + " (segments.txt)\n"),
             bounded("checker-answer-icpc: the answer is /dev/zero", "checker-answer-icpc", {"input.txt"}, 43,
                     "answer: invalid\n" + zeroByteFound)
                 .withInput(ProcessOptions::Input::file, "/dev/zero"),
             bounded("checker-answer-icpc: the answer is /dev/zero, read loosely", "checker-answer-icpc",
                     {"input.txt", "loose_layout"}, 43,
                     "answer: invalid\nreason: " + zeroInTheFirstLine + " (standard input)\n")
                 .withInput(ProcessOptions::Input::file, "/dev/zero"),
             bounded("checker-answer-icpc: the answer is a pipe of zero bytes", "checker-answer-icpc", {"input.txt"},
                     43, "answer: invalid\n" + zeroByteFound)
                 .withGeneratedInput(endlessZeros),
             bounded("checker-answer-icpc: the answer is a pipe of zero bytes, read loosely", "checker-answer-icpc",
                     {"input.txt", "loose_layout"}, 43,
                     "answer: invalid\nreason: " + zeroInTheFirstLine + " (standard input)\n")
                 .withGeneratedInput(endlessZeros),
             bounded("checker-answer-icpc: the input of the segments is /dev/zero", "checker-answer-icpc",
                     {"/dev/zero", "segments_in_input"}, 1, "")
                 .withInput(ProcessOptions::Input::file, "impossible.txt")
                 .withErr("line 1, byte 1: Expected integer, but \"...\" found (/dev/zero)\n"),
             bounded("checker-answer-icpc: the answer on a pipe has a first line of 1 GiB, read loosely",
                     "checker-answer-icpc", {"input.txt", "loose_layout"}, 43,
                     extraAfterLongLine + " (standard input)\n")
                 .withGeneratedInput(longAnswer),
             bounded("checker-answer-icpc: the input of the segments has a line of 1 GiB", "checker-answer-icpc",
                     {"segments.txt", "segments_in_input"}, 43, otherSegments)
                 .withInput(ProcessOptions::Input::file, "other.txt")
                 .withGeneratedFile("segments.txt", longSegmentsLine),
             bounded("checker-answer-icpc: the input of the segments has a token of 1 GiB", "checker-answer-icpc",
                     {"segments.txt", "segments_in_input"}, 1, "")
                 .withInput(ProcessOptions::Input::file, "impossible.txt")
                 .withGeneratedFile("segments.txt", longToken("1 "))
                 .withErr("line 1, byte 3 (segment 1 of 1): " + heldToken + " (segments.txt)\n"),
         }) {
        rows.push_back(row);
    }
    return rows;
}

class EveryRoleUnderMemoryLimit : public testing::TestWithParam<CheckerCase> {};

TEST_P(EveryRoleUnderMemoryLimit, EndsOrRunsAsItMust) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address space is the sanitizer's";
#else
    if (runsTheWindowsBuild()) GTEST_SKIP() << "left out on Windows: an address space limit of POSIX";
    expectCheckerCase(GetParam());
#endif
}

INSTANTIATE_TEST_SUITE_P(Rows, EveryRoleUnderMemoryLimit, testing::ValuesIn(boundedRows()), ROW_NAMES);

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
