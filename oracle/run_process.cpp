#include "oracle/run_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Writes the bytes to `fd` until they end or the reader goes, then ends the writer.
[[noreturn]] void writeGenerated(int fd, const GeneratedBytes& bytes) {
    std::signal(SIGPIPE, SIG_DFL);
#ifdef F_SETPIPE_SZ
    // Fewer, larger writes: gigabytes go through in a fraction of the time.
    fcntl(fd, F_SETPIPE_SZ, 1 << 20);
#endif
    const auto put = [fd](const std::string& text, bool gift) {
        for (std::size_t done = 0; done < text.size();) {
            ssize_t n = -1;
#ifdef SPLICE_F_GIFT
            // The piece is never written to again, so its pages can go into
            // the pipe as they are: only the reader copies them.
            if (gift) {
                iovec piece{const_cast<char*>(text.data()) + done, text.size() - done};
                n = vmsplice(fd, &piece, 1, 0);
            }
#endif
            if (n < 0) n = ::write(fd, text.data() + done, text.size() - done);
            if (n <= 0) _exit(0);
            done += static_cast<std::size_t>(n);
        }
    };
    put(bytes.head, false);
    for (std::uint64_t i = 0; i < bytes.times; ++i) put(bytes.piece, true);
    put(bytes.tail, false);
    _exit(0);
}

// A writer of its own, so that a child that reads slowly or not at all can
// never stall the parent, which drains the child's output meanwhile.
int pipeFilledWith(const GeneratedBytes& bytes, std::vector<pid_t>& writers) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    pid_t writer = fork();
    if (writer < 0) throw std::runtime_error("fork failed");
    if (writer == 0) {
        ::close(fds[0]);
        writeGenerated(fds[1], bytes);
    }
    writers.push_back(writer);
    ::close(fds[1]);
    return fds[0];
}

// A named pipe made at `path`, and a process of its own that serves it: true
// in that process, which opens the pipe and waits there for the child to open
// it too; one left waiting is ended with the run.
bool forkedToServeNamedPipe(const std::string& path, std::vector<pid_t>& servers) {
    ::unlink(path.c_str());
    if (mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
    pid_t server = fork();
    if (server < 0) throw std::runtime_error("fork failed");
    if (server == 0) return true;
    servers.push_back(server);
    return false;
}

// The writer fills the pipe for the child to read.
void namedPipeFilledWith(const std::string& path, const GeneratedBytes& bytes, std::vector<pid_t>& writers) {
    if (!forkedToServeNamedPipe(path, writers)) return;
    const int fd = open(path.c_str(), O_WRONLY);
    if (fd < 0) _exit(0);
    writeGenerated(fd, bytes);
}

// The reader drains the pipe that the child writes, to its end.
void namedPipeDrained(const std::string& path, std::vector<pid_t>& readers) {
    if (!forkedToServeNamedPipe(path, readers)) return;
    const int fd = open(path.c_str(), O_RDONLY);
    char chunk[65536];
    while (fd >= 0 && ::read(fd, chunk, sizeof chunk) > 0) {
    }
    _exit(0);
}

void setUpInput(const ProcessOptions& options, int pipeReadEnd) {
    using Input = ProcessOptions::Input;
    int fd = -1;
    switch (options.input) {
        case Input::devNull: fd = open("/dev/null", O_RDONLY); break;
        case Input::file: fd = open(options.inputText.c_str(), O_RDONLY); break;
        case Input::pipe:
        case Input::generatedPipe: fd = pipeReadEnd; break;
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
    std::vector<pid_t> writers;
    int pipeReadEnd = -1;
    if (options.input == ProcessOptions::Input::pipe) pipeReadEnd = pipeFilledWith({options.inputText, "", 0, ""}, writers);
    if (options.input == ProcessOptions::Input::generatedPipe) pipeReadEnd = pipeFilledWith(options.generatedInput, writers);
    for (const auto& file : options.generatedFiles) namedPipeFilledWith(options.workDir + "/" + file.first, file.second, writers);
    for (const std::string& name : options.drainedPipes) namedPipeDrained(options.workDir + "/" + name, writers);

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
        // The child starts with the three standard descriptors alone, so that
        // the files it opens take the same numbers in every run: a path such
        // as /dev/fd/5 names the same file each time.
        for (int fd = 3; fd < 1024; ++fd) ::close(fd);
        if (options.umask) ::umask(*options.umask);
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
        if (options.processorSeconds != 0) {
            // SIGXCPU at the soft limit, which leaves no core file behind.
            rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            rlimit limit{options.processorSeconds, options.processorSeconds + 1};
            setrlimit(RLIMIT_CPU, &limit);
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
    // A writer still at work has no reader left to write for.
    for (pid_t writer : writers) {
        kill(writer, SIGKILL);
        while (waitpid(writer, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    result.exited = WIFEXITED(status);
    if (result.exited) result.exitStatus = WEXITSTATUS(status);
    else result.signal = WTERMSIG(status);
    return result;
}

// What a run may change in its folder: each entry below it, and of a regular
// file its size and time of change.
std::string folderState(const std::string& folder) {
    std::string state;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        struct stat status {};
        if (lstat(entry->path().c_str(), &status) != 0) continue;
        state += entry->path().string() + '\0';
        if (S_ISREG(status.st_mode)) {
            state += std::to_string(status.st_size) + ' ' + std::to_string(status.st_mtim.tv_sec) + '.' +
                     std::to_string(status.st_mtim.tv_nsec) + '\0';
        }
    }
    return state;
}

// Whether a run ended as the tool that the executables under test run under
// (CHECKER_FLAKY_TOOL: Wine, the aarch64 emulator) fails by itself under a
// heavy load, not as any executable of ours ends: with the tool's own
// complaint first on standard error ("wine client error:100: ...",
// "qemu-aarch64: ..."), which no executable writes, or, for Wine, which then
// fails to start a program at all: exit 1 with nothing printed and nothing
// in the run's folder changed (checker-icpc's judge error writes its reason
// into the feedback folder).
bool toolFailed(const ProcessResult& result, const std::string& tool, bool folderChanged) {
    if (result.err.compare(0, tool.size(), tool) == 0 && result.err.size() > tool.size() &&
        (result.err[tool.size()] == ':' || result.err[tool.size()] == ' ')) {
        return true;
    }
    return tool == "wine" && result.exited && result.exitStatus == 1 && result.out.empty() && result.err.empty() &&
           !folderChanged;
}

}  // namespace

ProcessResult runProcess(const std::vector<std::string>& argv, const ProcessOptions& options) {
    const char* tool = std::getenv("CHECKER_FLAKY_TOOL");
    if (tool == nullptr || *tool == '\0') return runOnce(argv, options);
    const std::string before = folderState(options.workDir);
    ProcessResult result = runOnce(argv, options);
    // Once more, and once only: a program that truly ends so ends so again,
    // and its row still says what it must. The line tells the test's log.
    if (toolFailed(result, tool, folderState(options.workDir) != before)) {
        std::fprintf(stderr, "run again, once: %s failed by itself running %s (exit %d, %zu bytes on standard error)\n",
                     tool, argv.empty() ? "" : argv[0].c_str(), result.exitStatus, result.err.size());
        result = runOnce(argv, options);
    }
    return result;
}
