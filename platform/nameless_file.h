// The temporary file a reading copies a pipe into, in its POSIX and its
// Windows form: apart from the other system calls, as only the validators
// use it and every single file that holds it compiles <vector> for it.
#pragma once

#include <cstdio>
#include <string>

/// The folder of temporary files: TMPDIR when set and not empty, else /tmp;
/// on Windows TMPDIR, TMP or TEMP, the first set and not empty, else ".".
std::string temporaryFolder();

/// A new file in `folder`, open for reading and writing, that no name leads
/// to (removed at once on POSIX, when closed on Windows), so that nothing is
/// left of it however the run ends. Null, with errno set, when it cannot be
/// made.
std::FILE* openNamelessFile(const std::string& folder);
