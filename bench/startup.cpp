// startup RUNS PROGRAM_A PROGRAM_B -- ARGS...
// Runs the two programs in turn, RUNS times each, on the same arguments, with
// standard output and error sent to /dev/null, and prints for each
// "<median wall seconds per run> <peak resident KiB>". Fork and wait happen in
// this small parent, so the figures hold the programs' start-up and nothing
// of a script's.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double runOnce(char* program, char** args, long& peakKiB) {
    const auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        args[0] = program;
        execv(program, args);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    peakKiB = std::max(peakKiB, usage.ru_maxrss);
    return seconds;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 5 || std::strcmp(argv[4], "--") != 0) {
        std::fprintf(stderr, "usage: startup RUNS PROGRAM_A PROGRAM_B -- ARGS...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    // argv[4] becomes each program's argv[0]; the arguments follow it.
    char** args = argv + 4;
    std::vector<double> times[2];
    long peak[2] = {0, 0};
    for (int i = 0; i < runs; ++i) {
        for (int p = 0; p < 2; ++p) times[p].push_back(runOnce(argv[2 + p], args, peak[p]));
    }
    for (int p = 0; p < 2; ++p) std::printf("%.6f %ld\n", median(times[p]), peak[p]);
}
