#include "answer/answer_folders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Paths are joined with "/", which every system takes, so that a list reads
// the same wherever it is made.
bool collect(const std::string& folder, std::vector<std::string>& found) {
    std::error_code error;
    for (fs::directory_iterator entries(folder, error), end; entries != end; entries.increment(error)) {
        if (error) return false;
        const fs::directory_entry& entry = *entries;
        const std::string path = folder + "/" + entry.path().filename().string();
        if (entry.is_directory(error) && !entry.is_symlink(error)) {
            if (!collect(path, found)) return false;
        } else if (namesAnswer(path) && entry.is_regular_file(error)) {
            found.push_back(path);
        }
    }
    return !error;
}

}  // namespace

bool namesAnswer(const std::string& name) {
    const std::size_t size = sizeof answerExtension - 1;
    return name.size() > size && name.compare(name.size() - size, size, answerExtension) == 0;
}

std::optional<std::vector<std::string>> answersUnder(const std::string& folder) {
    std::vector<std::string> found;
    // A folder named with a slash at its end is not given a second one.
    std::string from = folder;
    while (from.size() > 1 && from.back() == '/') from.pop_back();
    if (!collect(from, found)) return std::nullopt;
    std::sort(found.begin(), found.end());
    return found;
}
