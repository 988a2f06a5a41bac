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

/// A write past the file size limit ends the process with SIGXFSZ on POSIX:
/// ignored, the write fails instead, and the run tells it as any failed
/// write. Windows has no such signal.
void ignoreFileSizeSignal();
