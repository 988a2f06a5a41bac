#include "verdict/whole_file.h"

#include "platform/system_calls.h"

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

#include <sys/stat.h>

namespace {

// A device such as /dev/null or a pipe holds no file to remove.
void removeWrittenFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) std::remove(path.c_str());
}

}  // namespace

bool writeFileCopying(const std::string& path, std::FILE* source, std::uint64_t count, const std::string& tail) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    bool written = true;
    constexpr std::size_t blockBytes = 1 << 16;
    std::string block(blockBytes, '\0');
    for (std::uint64_t left = count; written && left > 0;) {
        const std::size_t wanted = left < blockBytes ? static_cast<std::size_t>(left) : blockBytes;
        const std::size_t got = std::fread(&block[0], 1, wanted, source);
        written = got == wanted && std::fwrite(block.data(), 1, got, out) == got;
        left -= got;
    }
    written = written && std::fwrite(tail.data(), 1, tail.size(), out) == tail.size();
    if (std::fclose(out) != 0) written = false;
    if (!written) removeWrittenFile(path);
    return written;
}
