// The few calls outside the C and C++ libraries, in their POSIX form or their
// Windows form, so that every executable builds and behaves alike on both.
#pragma once

#include <cstdio>
#include <string>

/// On Windows the C runtime opens the standard streams in text mode, which
/// would turn each line feed written into CR LF and drop the CRs read: put
/// them in binary mode there. Nothing elsewhere.
void useBinaryStandardStreams();

/// Whether descriptor 0 is open: with it closed, the next file opened would
/// take its place.
bool standardInputIsOpen();

/// Whether `path` names a folder, with any number of slashes after it.
bool isFolder(const char* path);

/// A folder opened for reading as POSIX opens it: a handle whose every read
/// fails, where Windows refuses to open it at all. Null where it is opened
/// as any file is.
std::FILE* openFolderForReading(const char* path);

/// Removes the file at `path`, but never a folder of that name; quiet when
/// there is none.
void removeFileOnly(const char* path);

/// Whether `a` and `b` name one file that exists: the same device and inode
/// on POSIX (so a link or another spelling is caught), the same full path,
/// in any letter case, on Windows, whose C runtime has no inodes.
bool sameExistingFile(const char* a, const char* b);

/// Whether `path`, followed through every link (/dev/fd and /proc/self/fd
/// among them), is the regular file that `file`, opened from `fileName`, is
/// open on: the same device and inode on POSIX; on Windows, sameExistingFile
/// of the two names. A device or a pipe is never one: writing to it destroys
/// no file.
bool isOpenRegularFile(std::FILE* file, const char* fileName, const char* path);

/// A write past the file size limit ends the process with SIGXFSZ on POSIX:
/// ignored, the write fails instead, and the run tells it as any failed
/// write. Windows has no such signal.
void ignoreFileSizeSignal();

/// Whether `file` is open on a regular file, not a device or a pipe.
bool isRegularFile(std::FILE* file);
