#include "platform/nameless_file.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace {

// The template of a temporary file's name in `folder`, with its zero byte.
// Windows takes a slash after a backslash as one separator.
std::vector<char> nameTemplate(const std::string& folder) {
    const std::string name = folder + (folder.back() == '/' ? "" : "/") + "checker-copy-XXXXXX";
    return std::vector<char>(name.c_str(), name.c_str() + name.size() + 1);
}

const char* setAndNotEmpty(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

}  // namespace

#ifdef _WIN32
#include <io.h>

std::string temporaryFolder() {
    for (const char* variable : {"TMPDIR", "TMP", "TEMP"}) {
        if (const char* folder = setAndNotEmpty(variable)) return folder;
    }
    return ".";
}

// An open file cannot be removed on Windows: "D" removes it when it is
// closed, however the process ends.
std::FILE* openNamelessFile(const std::string& folder) {
    std::vector<char> name = nameTemplate(folder);
    if (const errno_t error = _mktemp_s(name.data(), name.size())) {
        errno = error;
        return nullptr;
    }
    return std::fopen(name.data(), "w+bD");
}
#else
#include <unistd.h>

std::string temporaryFolder() {
    const char* folder = setAndNotEmpty("TMPDIR");
    return folder != nullptr ? folder : "/tmp";
}

std::FILE* openNamelessFile(const std::string& folder) {
    std::vector<char> name = nameTemplate(folder);
    const int fd = mkstemp(name.data());
    if (fd < 0) return nullptr;
    ::unlink(name.data());
    std::FILE* file = fdopen(fd, "w+b");
    if (file == nullptr) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return file;
}
#endif
