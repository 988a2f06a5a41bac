// The one guard of every executable that writes a file: nothing it writes is
// a file it reads, or another file it writes. It decides only; each command
// line ends the run its own way, before anything is opened for writing, and
// each contract again just before it writes, when every file it reads is open:
// a path such as /dev/fd/5 names a file read only from then on.
#pragma once

#include "stream/in_stream.h"

#include <initializer_list>
#include <optional>
#include <string>

struct NamedFile {
    const char* role;  // as the reason names it: "the answer file"
    const char* path;  // null when the call names none
};

/// The reason when two of the files named are one: the same path, or, for
/// files that exist, the same device and inode (so a link or another spelling
/// is caught; a file that does not exist yet is no other file). Every file of
/// `apart` must be no other file named; files of `shared` may be one with each
/// other, as a judging system may pass one file as both input and answer.
/// Pairs are tried in the order named, `shared` first; none: nullopt.
std::optional<std::string> fileNamedTwice(std::initializer_list<NamedFile> shared,
                                          std::initializer_list<NamedFile> apart);

/// fileNamedTwice for a judging run: `written` against the input, the output
/// and the answer file, which may be one with each other (null: not a file named).
std::optional<std::string> writtenOverJudgedFile(const char* input, const char* output, const char* answer,
                                                 std::initializer_list<NamedFile> written);

struct OpenFile {
    const char* role;  // as the reason names it: "the answer file"
    const InStream& stream;
};

/// The reason, in fileNamedTwice's words, when `written`, followed through
/// every link (/dev/fd and /proc/self/fd among them), is a regular file that
/// a stream of `read` has open; none: nullopt. Asked just before the file is
/// created or replaced.
std::optional<std::string> writtenOverOpenFile(std::initializer_list<OpenFile> read, NamedFile written);

/// writtenOverOpenFile for a judging run: the input, the output and the answer file.
std::optional<std::string> writtenOverJudgedStream(NamedFile written);
