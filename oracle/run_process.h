// Runs a program to its end in a given folder, as a judging system runs the
// checker, and keeps what it printed and how it ended.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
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

/// Bytes that a writer of their own makes as the child reads them, so that a
/// file of gigabytes, or one that never ends, costs no disk and no memory:
/// `head`, then `piece` `times` times over, then `tail`.
struct GeneratedBytes {
    std::string head;
    std::string piece;
    std::uint64_t times = 0;  // endlessGeneration: until the child stops reading
    std::string tail;
};
inline constexpr std::uint64_t endlessGeneration = ~std::uint64_t{0};

struct ProcessOptions {
    std::string workDir = ".";
    // 0: none. A write past it raises SIGXFSZ, which every executable ignores
    // itself so that the write fails instead; for the Windows build, which has
    // no such signal, the signal is ignored before Wine starts.
    rlim_t fileSizeLimit = 0;
    int timeLimitMs = 0;       // 0: none; the child is killed when it runs longer
    rlim_t addressSpaceLimit = 0;  // 0: none; as a judging system may bound the checker
    rlim_t processorSeconds = 0;   // 0: none; past it the child gets SIGXCPU, as under ulimit -t
    // What the child finds on descriptor 0: /dev/null, a file of the work
    // folder, a pipe that another process fills with these bytes or with
    // generated ones, or nothing.
    enum class Input { devNull, file, pipe, generatedPipe, closed };
    Input input = Input::devNull;
    std::string inputText;  // the file's name for Input::file, the bytes for Input::pipe
    GeneratedBytes generatedInput;  // for Input::generatedPipe
    /// Named pipes made in the work folder, each filled by a writer of its own
    /// once the child opens it: files that the child reads by their paths.
    std::vector<std::pair<std::string, GeneratedBytes>> generatedFiles;
    /// Named pipes made in the work folder, each drained by a reader of its
    /// own: files that the child writes by their paths.
    std::vector<std::string> drainedPipes;
    bool outputToFullDisk = false;  // standard output is /dev/full: every write to it fails
    // The child's umask; none: the parent's.
    std::optional<mode_t> umask;
    // Variables set for the child (to the bytes given) or unset (nullopt).
    std::map<std::string, std::optional<std::string>> environment;
};

ProcessResult runProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});
