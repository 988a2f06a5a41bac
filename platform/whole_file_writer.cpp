#include "platform/whole_file_writer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// The folder of `path` as a prefix to put a name after: "" for a bare name.
std::string folderPrefix(const std::string& path) {
    const std::size_t slash = path.find_last_of(
#ifdef _WIN32
        "/\\"
#else
        "/"
#endif
    );
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path) { return path.substr(folderPrefix(path).size()); }

struct FileState {
    bool exists = false;
    bool regular = false;
    unsigned mode = 0;  // the permission bits, where it exists
};

FileState stateOf(const std::string& path) {
    struct stat info {};
    FileState state;
    if (stat(path.c_str(), &info) != 0) return state;
    state.exists = true;
    state.regular = S_ISREG(info.st_mode);
    state.mode = static_cast<unsigned>(info.st_mode) & 07777u;
    return state;
}

// The name of a new file beside `target`, hidden where names that start
// with a dot are, with its zero byte: the template of mkstemp or _mktemp_s.
std::vector<char> asideTemplate(const std::string& target) {
    const std::string name = folderPrefix(target) + "." + nameOf(target) + ".written-XXXXXX";
    return std::vector<char>(name.c_str(), name.c_str() + name.size() + 1);
}

bool writeAndClose(std::FILE* out, const FileBytes& bytes) {
    const bool written = bytes.writeTo(out);
    return std::fclose(out) == 0 && written;
}

}  // namespace

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

// MoveFileExA of kernel32, declared here so that <windows.h> and its macros
// stay out of every single-file source.
extern "C" __declspec(dllimport) int __stdcall MoveFileExA(const char* from, const char* to, unsigned long flags);

namespace {

constexpr unsigned long replaceExisting = 0x1;

// Windows has no symbolic links that a C runtime follows, no folder of
// descriptors and no umask worth keeping: the target is the path.
struct Target {
    std::string path;
    bool inPlace = false;
};

Target lastTarget(const std::string& path) { return {path, false}; }

std::FILE* openAside(std::vector<char>& name, unsigned) {
    if (_mktemp_s(name.data(), name.size()) != 0) return nullptr;
    const int fd = _open(name.data(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return nullptr;
    std::FILE* file = _fdopen(fd, "wb");
    if (file == nullptr) {
        _close(fd);
        _unlink(name.data());
    }
    return file;
}

bool renameOver(const char* from, const char* to) { return MoveFileExA(from, to, replaceExisting) != 0; }

void removeFile(const std::string& path) { _unlink(path.c_str()); }

bool mayWrite(const std::string& path) { return _access(path.c_str(), 2) == 0; }

unsigned newFileMode() { return 0666; }

}  // namespace
#else
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Past this many links the path is a loop, left to the open to refuse.
constexpr int linksFollowed = 40;

// The entries of a folder of descriptors (/dev/fd, /proc/self/fd, any under
// /proc) are open files: a rename over one would replace the link, not the
// file that another process holds open.
bool inDescriptorFolder(const std::string& path) {
    const std::string folder = folderPrefix(path).empty() ? "." : folderPrefix(path);
    char* real = ::realpath(folder.c_str(), nullptr);
    const bool proc = real != nullptr && (std::strcmp(real, "/proc") == 0 || std::strncmp(real, "/proc/", 6) == 0);
    std::free(real);
    return proc;
}

struct Target {
    std::string path;
    bool inPlace = false;  // reached through a folder of descriptors, or a loop of links
};

Target lastTarget(const std::string& path) {
    Target target{path, false};
    for (int step = 0; step < linksFollowed; ++step) {
        if (inDescriptorFolder(target.path)) {
            target.inPlace = true;
            return target;
        }
        struct stat info {};
        if (lstat(target.path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
        std::vector<char> link(PATH_MAX + 1);
        const ssize_t length = ::readlink(target.path.c_str(), link.data(), link.size() - 1);
        if (length <= 0) break;
        const std::string next(link.data(), static_cast<std::size_t>(length));
        target.path = next[0] == '/' ? next : folderPrefix(target.path) + next;
    }
    target.inPlace = true;
    return target;
}

// mkstemp makes the file 0600: it gets its mode before a byte goes in, so
// that it is never seen with another.
std::FILE* openAside(std::vector<char>& name, unsigned mode) {
    const int fd = mkstemp(name.data());
    if (fd < 0) return nullptr;
    std::FILE* file = fchmod(fd, static_cast<mode_t>(mode)) == 0 ? fdopen(fd, "wb") : nullptr;
    if (file == nullptr) {
        ::close(fd);
        ::unlink(name.data());
    }
    return file;
}

bool renameOver(const char* from, const char* to) { return std::rename(from, to) == 0; }

void removeFile(const std::string& path) { ::unlink(path.c_str()); }

bool mayWrite(const std::string& path) { return ::access(path.c_str(), W_OK) == 0; }

// The umask can only be read by setting it: set back at once.
unsigned newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666u & ~static_cast<unsigned>(mask);
}

}  // namespace
#endif

namespace {

// Opened, written and closed as a plain open does; a write that failed leaves
// no regular file behind where one can be removed. `target` is the file that
// the path's links lead to.
bool writeInPlace(const std::string& path, const std::string& target, const FileBytes& bytes) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    if (writeAndClose(out, bytes)) return true;
    if (stateOf(target).regular) removeFile(target);
    return false;
}

}  // namespace

bool writeFileWhole(const std::string& path, const FileBytes& bytes, FailedWrite onFailure, std::string& why) {
    why.clear();
    const Target target = lastTarget(path);
    const FileState old = stateOf(target.path);
    // A file that a plain open could not write (read-only) is not replaced
    // either: the open in place fails as it always did.
    if (target.inPlace || (old.exists && (!old.regular || !mayWrite(target.path)))) {
        return writeInPlace(path, target.path, bytes);
    }
    std::vector<char> aside = asideTemplate(target.path);
    std::FILE* out = openAside(aside, old.exists ? old.mode : newFileMode());
    if (out == nullptr) return writeInPlace(path, target.path, bytes);
    if (!writeAndClose(out, bytes)) {
        removeFile(aside.data());
        if (onFailure == FailedWrite::leaveNone && old.exists) removeFile(target.path);
        return false;
    }
    if (renameOver(aside.data(), target.path.c_str())) return true;
    const int error = errno;
    removeFile(aside.data());
    if (writeInPlace(path, target.path, bytes)) return true;
    why = std::string("the rename over it failed: ") + std::strerror(error);
    return false;
}
