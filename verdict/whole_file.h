// Files the contracts write in one go: the report, the feedback files, the
// picture. A write that fails, in part or at the close, is told to the caller.
#pragma once

#include <string>

/// Writes `text` to a new or emptied file; false when it could not be written.
bool writeWholeFile(const std::string& path, const std::string& text);
