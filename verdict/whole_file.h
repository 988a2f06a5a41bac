// Files the contracts write in one go: the report, the feedback files, the
// picture. A write that fails, in part or at the close, is told to the caller,
// and leaves no cut file behind.
#pragma once

#include <string>

/// Writes `text` to a new or emptied file; false when it could not be written,
/// the file then removed if it is a regular one.
bool writeWholeFile(const std::string& path, const std::string& text);
