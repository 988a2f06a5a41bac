// The witnesses of checker-answer judged by the real checker: every output it
// writes, and every point a near miss names, is accepted. Its reports and
// checker-answer-icpc's are end-to-end cases (tests/cases/AnswerValidator*,
// tests/cases/AnswerLayout).
#include "tests/support/executables.h"
#include "oracle/run_process.h"
#include "oracle/temp_dir.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

const std::string thinStrip = "2\n0 0 2147483647 1\n1 0 -2147483646 -1\n";
// Two lines that leave no point, though the checker accepts points between them.
const std::string nearlyMeeting = "2\n0 0 2147483646 1\n2147483647 1 1 0\n";
// Two opposite lines 1/√(52632² + 1) = 1.89998e-5 apart, and a clockwise
// triangle of area 1/2 and inradius 1/perimeter = 9.6e-6.
const std::string linesApart = "2\n0 0 52632 1\n52633 1 1 0\n";
const std::string clockwiseTriangle = "3\n0 0 26041 1\n26041 1 52083 2\n52083 2 0 0\n";
const std::string accepts = "the checker accepts the point ";

// The output that checker-answer writes must be accepted by the checker itself.
void expectWitnessAccepted(const std::string& answer) {
    TempDir folder;
    folder.write("answer.txt", answer);
    folder.write("input.txt", "\n");
    ProcessOptions options;
    options.workDir = folder.path();
    const ProcessResult validation =
        runProcess({executablePath("checker-answer"), "answer.txt", "--output", "out.txt"}, options);
    ASSERT_TRUE(validation.exited) << answer;
    if (validation.exitStatus != 0) {
        ASSERT_EQ(validation.exitStatus, 1) << answer;
        ASSERT_FALSE(folder.exists("out.txt")) << answer;
        return;
    }
    const ProcessResult judged =
        runProcess({executablePath("checker"), "input.txt", "out.txt", "answer.txt"}, options);
    EXPECT_TRUE(judged.exited && judged.exitStatus == 0) << answer << validation.out << judged.out;
}

// A near miss names a point of an empty region: the checker itself must
// accept it, as the output of the point answer.
void expectNamedPointAccepted(const std::string& segments) {
    TempDir folder;
    const std::string answer = "p\n" + segments;
    folder.write("answer.txt", answer);
    folder.write("input.txt", "\n");
    ProcessOptions options;
    options.workDir = folder.path();
    const ProcessResult validation = runProcess({executablePath("checker-answer"), "answer.txt"}, options);
    const std::size_t at = validation.out.find(accepts);
    ASSERT_NE(at, std::string::npos) << answer << validation.out;
    const std::size_t from = at + accepts.size();
    folder.write("out.txt", "p\n" + validation.out.substr(from, validation.out.find('\n', from) - from) + "\n");
    const ProcessResult judged = runProcess({executablePath("checker"), "input.txt", "out.txt", "answer.txt"}, options);
    EXPECT_TRUE(judged.exited && judged.exitStatus == 0) << answer << validation.out << judged.out;
}

TEST(AnswerValidatorWitness, CheckerAcceptsEveryNearMissNamed) {
    for (const std::string& segments : {linesApart, clockwiseTriangle, nearlyMeeting, thinStrip}) {
        expectNamedPointAccepted(segments);
    }
}

TEST(AnswerValidatorWitness, CheckerAcceptsEveryOutputWritten) {
    const char* named[] = {
        "0 0 2 0 2 0 2 2 2 2 0 2 0 2 0 0", "0 0 1 0", "0 0 1 0 1 1 0 1", "0 0 1 0 1 0 0 0",
        "0 0 1 0 1 0 0 0 0 0 0 1 0 1 0 0", "0 0 1 0 1 0 0 0 0 1 0 0", "0 0 1 0 0 1 0 0", "",
        "-2147483648 -2147483648 2147483647 -2147483648 2147483647 -2147483648 2147483647 2147483647 "
        "2147483647 2147483647 -2147483648 -2147483648",
        "0 0 2147483647 1 2147483646 2 0 1 0 0 0 1", "0 0 2 1 -2 1 0 0 0 -3 0 0",
    };
    for (const char* segments : named) {
        const std::string text = segments;
        std::size_t numbers = 0;
        for (std::size_t i = 0; i < text.size(); ++i) numbers += text[i] != ' ' && (i == 0 || text[i - 1] == ' ');
        expectWitnessAccepted("somewhere\n" + std::to_string(numbers / 4) + "\n" + text + "\n");
    }
    std::mt19937 random(18);
    for (int n = 0; n < 40; ++n) {
        const int m = static_cast<int>(random() % 5);
        const int range = n % 2 == 0 ? 3 : 2000000000;
        std::string answer = "p\n" + std::to_string(m) + "\n";
        for (int k = 0; k < 4 * m; ++k) {
            answer += std::to_string(static_cast<long long>(random() % (2u * range + 1)) - range) + " ";
        }
        expectWitnessAccepted(answer + "\n");
    }
}

}  // namespace
