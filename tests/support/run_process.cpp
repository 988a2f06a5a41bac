#include "tests/support/run_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A writer of its own, so that a child that reads slowly or not at all can
// never stall the parent, which drains the child's output meanwhile.
int pipeFilledWith(const std::string& bytes) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    pid_t writer = fork();
    if (writer < 0) throw std::runtime_error("fork failed");
    if (writer == 0) {
        ::close(fds[0]);
        std::signal(SIGPIPE, SIG_DFL);
        for (std::size_t done = 0; done < bytes.size();) {
            ssize_t n = ::write(fds[1], bytes.data() + done, bytes.size() - done);
            if (n <= 0) _exit(0);
            done += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    ::close(fds[1]);
    return fds[0];
}

void setUpInput(const ProcessOptions& options, int pipeReadEnd) {
    using Input = ProcessOptions::Input;
    int fd = -1;
    switch (options.input) {
        case Input::devNull: fd = open("/dev/null", O_RDONLY); break;
        case Input::file: fd = open(options.inputText.c_str(), O_RDONLY); break;
        case Input::pipe: fd = pipeReadEnd; break;
        case Input::closed: ::close(STDIN_FILENO); return;
    }
    if (fd < 0) _exit(127);
    dup2(fd, STDIN_FILENO);
    if (fd != STDIN_FILENO) ::close(fd);
}

ProcessResult runOnce(const std::vector<std::string>& argv, const ProcessOptions& options) {
    // Pipes, not files: a file size limit on the child must bound only the files
    // it writes itself.
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("pipe failed");
    std::fflush(nullptr);
    const int pipeReadEnd = options.input == ProcessOptions::Input::pipe ? pipeFilledWith(options.inputText) : -1;

    pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        if (options.outputToFullDisk) {
            const int full = open("/dev/full", O_WRONLY);
            if (full < 0) _exit(127);
            dup2(full, STDOUT_FILENO);
            ::close(full);
        }
        dup2(errPipe[1], STDERR_FILENO);
        for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) ::close(fd);
        if (chdir(options.workDir.c_str()) != 0) _exit(127);
        setUpInput(options, pipeReadEnd);
        if (options.fileSizeLimit != 0) {
            // Kept across exec: the executable must ignore the signal on its own.
            std::signal(SIGXFSZ, std::getenv("CHECKER_ON_WINDOWS") != nullptr ? SIG_IGN : SIG_DFL);
            rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        for (const auto& [name, value] : options.environment) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
        if (options.addressSpaceLimit != 0) {
            rlimit limit{options.addressSpaceLimit, options.addressSpaceLimit};
            setrlimit(RLIMIT_AS, &limit);
        }
        std::vector<char*> args;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (pipeReadEnd >= 0) ::close(pipeReadEnd);

    // Both pipes are drained together, so that neither can fill and stall the child.
    ProcessResult result;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.timeLimitMs);
    while (open > 0) {
        int waitMs = -1;
        if (options.timeLimitMs > 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                result.timedOut = true;
                kill(child, SIGKILL);
                break;
            }
            waitMs = static_cast<int>(left.count());
        }
        if (poll(fds, 2, waitMs) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char chunk[65536];
            ssize_t n = ::read(fds[i].fd, chunk, sizeof chunk);
            if (n > 0) {
                sinks[i]->append(chunk, static_cast<std::size_t>(n));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }

    for (const pollfd& fd : fds) {
        if (fd.fd >= 0) ::close(fd.fd);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    if (pipeReadEnd >= 0) {
        int ignored;
        while (wait(&ignored) < 0 && errno == EINTR) {
        }
    }
    result.exited = WIFEXITED(status);
    if (result.exited) result.exitStatus = WEXITSTATUS(status);
    else result.signal = WTERMSIG(status);
    return result;
}

}  // namespace

ProcessResult runProcess(const std::vector<std::string>& argv, const ProcessOptions& options) {
    ProcessResult result = runOnce(argv, options);
    // Under a heavy load Wine now and then fails to start a program at all: it
    // exits with 1 before the program writes a byte. The Windows build's runs
    // that end so are run again, twice at most; a program that truly ends so
    // ends so every time, and its row still says what it must.
    if (std::getenv("CHECKER_ON_WINDOWS") != nullptr) {
        for (int again = 0; again < 2 && result.exited && result.exitStatus == 1 && result.out.empty() &&
                            result.err.empty();
             ++again) {
            result = runOnce(argv, options);
        }
    }
    return result;
}
