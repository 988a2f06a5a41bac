// Files the contracts write in one go: the report, the feedback files, the
// pictures, the answer validator's output. Each goes through the platform's
// one writer (platform/whole_file_writer.h): a write that fails, in part or
// at the close, is told to the caller, and no reader ever sees a cut file.
#pragma once

#include "platform/whole_file_writer.h"

#include <cstdint>
#include <cstdio>
#include <string>

/// Writes `text` as the file at `path`; false when it could not be written,
/// `why` then naming a failed rename, or empty.
bool writeWholeFile(const std::string& path, const std::string& text, FailedWrite onFailure, std::string& why);

/// Writes the next `count` bytes of `source`, then `tail`, as the file at
/// `path`, copying in blocks, so that the bytes copied are never held whole.
/// False when `source` ended or failed before `count` bytes, or the file
/// could not be written, as writeWholeFile says.
bool writeFileCopying(const std::string& path, std::FILE* source, std::uint64_t count, const std::string& tail,
                      FailedWrite onFailure, std::string& why);

/// " (why)" after a message that a file could not be written, or nothing.
std::string becauseOf(const std::string& why);
