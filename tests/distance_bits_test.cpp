// Points at the tolerance, judged by builds of the same sources that a judge
// may make: with flags that allow fused multiply-adds, with another compiler,
// for another CPU. Every executable of each must leave exactly what the release
// build leaves: the verdict, the distance printed and every file written.
#include "checker/signed_distance.h"
#include "tests/support/executable_calls.h"
#include "tests/support/executables.h"
#include "oracle/run_process.h"
#include "oracle/temp_dir.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

struct Borderline {
    std::string output;
    std::string answer;
};

std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatted(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return std::string(text, static_cast<std::size_t>(length));
}

// A coordinate within 2^24 of -2^31 or of 2^31 - 1.
std::int32_t nearTheLimit(std::mt19937_64& random) {
    const std::int64_t offset = static_cast<std::int64_t>(random() % (1u << 24));
    return static_cast<std::int32_t>(random() % 2 ? -2147483648LL + offset : 2147483647LL - offset);
}

// The points the judging decides exactly, then random ones: one segment with
// its endpoints near the limits of 32 bits and a point whose
// distance from its line, as written, lies within 1e-7 of the tolerance, on
// either side. The point is near either endpoint or anywhere between, so the
// products of the distance range from a few bits to 64.
std::vector<Borderline> borderlineRows() {
    std::vector<Borderline> rows = {
        {"Point\n386304573.0980093 192572862.1949962\n", "Point\n1\n201356113 -252274706 533400027 546374429\n"},
        // Decided exactly, with the figure moved to the exact side: far out,
        // at 32-bit coordinates, 3.4e-22 inside, subnormal and past 2^1000.
        {"P\n1152921504606846976 576460752303423488\n", "P\n2\n0 0 2 1\n3 1 1 0\n"},
        {"P\n1237940039285380274899124224 1237940039285380274899124224\n",
         "P\n2\n0 0 1 1\n2147483647 -2147483647 2147483646 -2147483648\n"},
        {"P\n-1421216508 -1587845930\n", "P\n1\n1663408913 1858433994 874301078 976807826\n"},
        {formatted("P\n%.17g 0\n", 0x1.a36e2eb1c432dp-17), "P\n1\n0 0 3 4\n"},
        {"P\n4.9406564584124654e-324 0.00001\n", "P\n1\n1 0 0 0\n"},
        {"P\n1.7e308 -1.6e308\n", "P\n1\n0 0 1 1\n"}};
    std::mt19937_64 random(20261221);
    while (rows.size() < 70) {
        const std::int32_t s[4] = {nearTheLimit(random), nearTheLimit(random), nearTheLimit(random),
                                   nearTheLimit(random)};
        const long double dx = static_cast<long double>(s[2]) - s[0], dy = static_cast<long double>(s[3]) - s[1];
        const long double length = std::sqrt(dx * dx + dy * dy);
        if (length == 0) continue;
        const long double along = static_cast<long double>(random() % 1000) / 1000 / std::pow(10.0L, random() % 6);
        const long double aside = tolerance + (static_cast<long double>(random() % 2001) - 1000) * 1e-10L;
        const double x = static_cast<double>(s[0] + along * dx + aside * dy / length);
        const double y = static_cast<double>(s[1] + along * dy - aside * dx / length);
        if (!(std::fabs(signedDistance(x, y, s) - tolerance) <= 1e-7)) continue;
        rows.push_back({formatted("p\n%.17g %.17g\n", x, y), formatted("p\n1\n%d %d %d %d\n", s[0], s[1], s[2], s[3])});
    }
    return rows;
}

struct Executable {
    std::string name;
    JudgingCall call;
};

// Every executable that judges an output, called as its usage says.
std::vector<Executable> judgingExecutables() {
    std::vector<Executable> judging;
    for (const std::string& name : executableNames()) {
        if (const std::optional<JudgingCall> call = judgingCall(name)) judging.push_back({name, *call});
    }
    return judging;
}

// Everything a run leaves, as one text to compare and to show.
std::string runOf(const std::string& folder, const Executable& executable, const Borderline& row) {
    TempDir dir;
    dir.write("input.txt", "\n");
    dir.write("output.txt", row.output);
    dir.write("ans.txt", row.answer);
    dir.write("fb/.keep", "");
    std::vector<std::string> argv = {folder + "/" + executable.name};
    argv.insert(argv.end(), executable.call.args.begin(), executable.call.args.end());
    ProcessOptions options;
    options.workDir = dir.path();
    if (executable.call.outputOnStandardInput) {
        options.input = ProcessOptions::Input::file;
        options.inputText = "output.txt";
    }
    const ProcessResult result = runProcess(argv, options);
    std::ostringstream left;
    left << "exited " << result.exited << " status " << result.exitStatus << " signal " << result.signal
         << "\n-- stdout\n" << result.out << "-- stderr\n" << result.err;
    // A picture's canvas coordinates may round differently where the compiler
    // fuses its drawing arithmetic, a tenth of a pixel at most; the judging's
    // own figures are what must agree bit for bit, so of a picture only its
    // presence counts.
    for (const auto& [name, bytes] : dir.allFiles()) {
        const bool picture = name.size() > 4 && name.compare(name.size() - 4, 4, ".svg") == 0;
        left << "-- " << name << "\n" << (picture ? std::string("(a picture)\n") : bytes);
    }
    return left.str();
}

void expectJudgedAlike(const std::string& folder) {
    const std::vector<Executable> executables = judgingExecutables();
    ASSERT_FALSE(executables.empty());
    for (const Borderline& row : borderlineRows()) {
        for (const Executable& executable : executables) {
            SCOPED_TRACE(executable.name + " on the answer " + row.answer + "and the output " + row.output);
            EXPECT_EQ(runOf(folder, executable, row), runOf(builtExecutableFolder(), executable, row));
        }
    }
}

bool cpuHasFusedMultiplyAdd() {
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("fma");
#else
    return false;
#endif
}

// Folders of single-source builds with flags that let the compiler fuse, as
// the build made them: one per compiler found, parted by '|'.
std::vector<std::string> fusingBuilds() {
    std::vector<std::string> folders;
    std::istringstream listed(CHECKER_FUSING_BUILDS);
    for (std::string folder; std::getline(listed, folder, '|');) {
        if (!folder.empty()) folders.push_back(folder);
    }
    return folders;
}

TEST(DistanceBits, BuildsThatMayFuseJudgeAlike) {
    const std::vector<std::string> folders = fusingBuilds();
    if (folders.empty()) {
        GTEST_SKIP() << "no build that may fuse was made: none is, in a sanitizer build or for a CPU other than x86-64";
    }
    if (!cpuHasFusedMultiplyAdd()) GTEST_SKIP() << "this CPU has no fused multiply-add to run those builds on";
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        expectJudgedAlike(folder);
    }
}

// The single-source builds, or those made for another CPU and run through an
// emulator, as CHECKER_EXECUTABLES_DIR names them.
TEST(DistanceBits, ExecutablesUnderTestJudgeAlike) {
    const char* folder = std::getenv("CHECKER_EXECUTABLES_DIR");
    if (folder == nullptr || *folder == '\0') GTEST_SKIP() << "the executables under test are the build's own";
    expectJudgedAlike(folder);
}

}  // namespace
