// Runs a program to its end in a given folder, as a judging system runs the
// checker, and keeps what it printed and how it ended.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

struct ProcessResult {
    bool exited = false;    // ended through exit, not a signal
    bool timedOut = false;  // killed after the time limit
    int exitStatus = -1;    // when exited
    int signal = 0;         // when not exited
    std::string out;
    std::string err;
};

struct ProcessOptions {
    std::string workDir = ".";
    // 0: none. A write past it raises SIGXFSZ, which every executable ignores
    // itself so that the write fails instead; for the Windows build, which has
    // no such signal, the signal is ignored before Wine starts.
    rlim_t fileSizeLimit = 0;
    int timeLimitMs = 0;       // 0: none; the child is killed when it runs longer
    rlim_t addressSpaceLimit = 0;  // 0: none; as a judging system may bound the checker
    // What the child finds on descriptor 0: /dev/null, a file of the work
    // folder, a pipe that another process fills with these bytes, or nothing.
    enum class Input { devNull, file, pipe, closed };
    Input input = Input::devNull;
    std::string inputText;  // the file's name for Input::file, the bytes for Input::pipe
    bool outputToFullDisk = false;  // standard output is /dev/full: every write to it fails
    // Variables set for the child (to the bytes given) or unset (nullopt).
    std::map<std::string, std::optional<std::string>> environment;
};

ProcessResult runProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});
