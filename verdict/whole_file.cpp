#include "verdict/whole_file.h"

#include "stream/system_calls.h"

#include <cstdio>

bool writeWholeFile(const std::string& path, const std::string& text) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    // A cut file would pass for a whole one with whoever reads it next; a
    // device or a pipe named instead is left as it is.
    const bool regular = isRegularFile(out);
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (std::fclose(out) == 0 && written) return true;
    if (regular) removeWrittenFile(path.c_str());
    return false;
}
