// Files the contracts write in one go: the report, the feedback files, the
// picture. A write that fails, in part or at the close, is told to the caller,
// and leaves no cut file behind.
#pragma once

#include <string>

/// Writes `text` to a new or emptied file; false when it could not be written,
/// the file then removed if it is a regular one.
bool writeWholeFile(const std::string& path, const std::string& text);

#include <cstdint>
#include <cstdio>

/// Writes the next `count` bytes of `source`, then `tail`, to a new or
/// emptied file, copying in blocks, so that the bytes copied are never held
/// whole. False when the file could not be opened, `source` ended or
/// failed before `count` bytes, or a write or the close failed; what was
/// written is then removed (a regular file only), and no cut file is left.
bool writeFileCopying(const std::string& path, std::FILE* source, std::uint64_t count, const std::string& tail);
