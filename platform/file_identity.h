// Whether two names, or a name and an open stream, are one file, in the POSIX
// form and the Windows form. Apart from the other calls because only the
// executables that keep their files apart ask it: checker-dmoj's single file,
// which DMOJ compiles for every submission, holds none of it.
#pragma once

#include <cstdio>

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

/// Whether `file` is open on a regular file, not a device or a pipe.
bool isRegularFile(std::FILE* file);
