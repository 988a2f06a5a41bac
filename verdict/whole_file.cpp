/*
 * Both writers wrap their content in a temporary FileBytes object and hand it to writeFileWhole,
 * which gets the bytes through writeTo. The objects refer to the caller's text, tail and source
 * without copying or owning them, so these must stay alive and unchanged until the call returns.
 */
#include "verdict/whole_file.h"

namespace {

class TextBytes final : public FileBytes {
public:
    explicit TextBytes(const std::string& text) : text_(text) {}
    bool writeTo(std::FILE* out) const override {
        return std::fwrite(text_.data(), 1, text_.size(), out) == text_.size();
    }

private:
    const std::string& text_;
};

class CopiedBytes final : public FileBytes {
public:
    // Copying starts where the source stands now; if ftell fails, start_ is negative and writeTo
    // returns false.
    CopiedBytes(std::FILE* source, std::uint64_t count, const std::string& tail)
        : source_(source), start_(std::ftell(source)), count_(count), tail_(tail) {}
    // The source is read from the same place at every write: a write in
    // place after a failed rename copies the same bytes again.
    bool writeTo(std::FILE* out) const override {
        if (start_ < 0 || std::fseek(source_, start_, SEEK_SET) != 0) return false;
        constexpr std::size_t blockBytes = 1 << 16;
        std::string block(blockBytes, '\0');
        // A count of 150000 goes in blocks of 65536, 65536 and 18928 bytes; a short read fails the
        // write, even though earlier blocks are already in out.
        for (std::uint64_t left = count_; left > 0;) {
            const std::size_t wanted = left < blockBytes ? static_cast<std::size_t>(left) : blockBytes;
            const std::size_t got = std::fread(&block[0], 1, wanted, source_);
            if (got != wanted || std::fwrite(block.data(), 1, got, out) != got) return false;
            left -= got;
        }
        // An empty tail succeeds, as 0 bytes written equals its size.
        return std::fwrite(tail_.data(), 1, tail_.size(), out) == tail_.size();
    }

private:
    std::FILE* source_;
    long start_;
    std::uint64_t count_;
    const std::string& tail_;
};

}  // namespace

bool writeWholeFile(const std::string& path, const std::string& text, FailedWrite onFailure, std::string& why) {
    return writeFileWhole(path, TextBytes(text), onFailure, why);
}

bool writeFileCopying(const std::string& path, std::FILE* source, std::uint64_t count, const std::string& tail,
                      FailedWrite onFailure, std::string& why) {
    return writeFileWhole(path, CopiedBytes(source, count, tail), onFailure, why);
}

std::string becauseOf(const std::string& why) { return why.empty() ? std::string() : " (" + why + ")"; }
