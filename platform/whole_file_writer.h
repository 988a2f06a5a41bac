// The one writer of every file a run writes whole: the report, the feedback
// files, the pictures, the answer validator's output. Whoever reads the file
// sees the old one or the new one complete, never a part: the bytes go to a
// new file beside the target, renamed over it once they are all written.
#pragma once

#include <cstdio>
#include <string>

/// The bytes of a file, written by whoever holds them.
class FileBytes {
public:
    /// Writes every byte to `out`; false when one could not be read or written.
    virtual bool writeTo(std::FILE* out) const = 0;

protected:
    ~FileBytes() = default;
};

/// What a write that fails leaves at its path.
enum class FailedWrite {
    keepOld,    // the file as it was: one the jury asked for, whose loss would be the jury's
    leaveNone,  // no file: one that carries this run's verdict, where an earlier run's must not stand
};

/// Writes `bytes` to `path`. Through symbolic links the last target is
/// written, beside which the new file is made, with the replaced file's mode
/// or, for a new one, 0666 less the umask. The file is written in place, as a
/// plain open writes it, where the target is not a regular file (a pipe, a
/// terminal, a device), where a folder of descriptors (/dev/fd, /proc/self/fd)
/// leads to it, where it may not be written (a read-only file, whose open
/// then fails as it always did), or where the new file or the rename cannot
/// be made (a folder that cannot be written, a bind-mounted file, a sticky
/// folder). A write in place that fails leaves no regular file there: a cut
/// one would pass for a whole one. True when every byte was written; else
/// `why` is empty, or names the rename that failed before the write in place did.
bool writeFileWhole(const std::string& path, const FileBytes& bytes, FailedWrite onFailure, std::string& why);
