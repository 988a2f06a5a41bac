// launch OUT ERR [--stdin IN] PROGRAM ARGS...
// Runs the program with standard output and error sent to the two files (and
// standard input read from IN, for the contracts that read the output there)
// and prints "<wall seconds> <peak resident KiB> <exit status>" for it alone:
// the figures come from wait4 on this small parent, not from a script's process.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char* argv[]) {
    const bool redirected = argc > 4 && std::strcmp(argv[3], "--stdin") == 0;
    char** program = argv + (redirected ? 5 : 3);
    if (argc < (redirected ? 6 : 4)) {
        std::fprintf(stderr, "usage: launch OUT ERR [--stdin IN] PROGRAM ARGS...\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        int out = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        if (redirected) {
            const int in = open(argv[4], O_RDONLY);
            if (in < 0) _exit(127);
            dup2(in, STDIN_FILENO);
        }
        execv(program[0], program);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.6f %ld %d\n", seconds, usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}
