#include "platform/system_calls.h"

#include <csignal>
#include <cstdlib>
#include <sys/stat.h>

#ifdef _WIN32
#include <fcntl.h>
#include <cstring>
#include <io.h>

void useBinaryStandardStreams() {
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
}

bool standardInputIsOpen() { return _get_osfhandle(0) >= 0; }

// _unlink refuses a folder, as unlink does.
void removeFileOnly(const char* path) { _unlink(path); }

// The C runtime's stat refuses a folder's name with more than one slash after it.
bool isFolder(const char* path) {
    std::string name = path;
    while (name.size() > 1 && (name.back() == '/' || name.back() == '\\') && name[name.size() - 2] != ':') {
        name.pop_back();
    }
    struct stat info;
    return stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The C runtime has no inodes: two names of one file have one full path, in
// some letter case, as the file system ignores case.
bool sameExistingFile(const char* a, const char* b) {
    struct stat info;
    char fullA[_MAX_PATH], fullB[_MAX_PATH];
    return stat(a, &info) == 0 && stat(b, &info) == 0 && _fullpath(fullA, a, sizeof fullA) != nullptr &&
           _fullpath(fullB, b, sizeof fullB) != nullptr && _stricmp(fullA, fullB) == 0;
}

bool isOpenRegularFile(std::FILE* file, const char* fileName, const char* path) {
    return isRegularFile(file) && sameExistingFile(fileName, path);
}

// A stream for reading over a handle opened only for writing: every read of
// it fails, as reading a folder does on POSIX.
std::FILE* openFolderForReading(const char* path) {
    if (!isFolder(path)) return nullptr;
    const int writeOnly = _open("NUL", _O_WRONLY | _O_BINARY);
    return writeOnly < 0 ? nullptr : _fdopen(writeOnly, "rb");
}

void ignoreFileSizeSignal() {}

bool isRegularFile(std::FILE* file) {
    struct _stat info;
    return _fstat(_fileno(file), &info) == 0 && (info.st_mode & _S_IFMT) == _S_IFREG;
}

#else
#include <fcntl.h>
#include <unistd.h>

void useBinaryStandardStreams() {}

bool standardInputIsOpen() { return fcntl(0, F_GETFD) != -1; }

void removeFileOnly(const char* path) { ::unlink(path); }

bool isFolder(const char* path) {
    struct stat info;
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool sameExistingFile(const char* a, const char* b) {
    struct stat sa {}, sb {};
    return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool isOpenRegularFile(std::FILE* file, const char*, const char* path) {
    struct stat open {}, named {};
    return fstat(fileno(file), &open) == 0 && S_ISREG(open.st_mode) && stat(path, &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

std::FILE* openFolderForReading(const char*) { return nullptr; }

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

bool isRegularFile(std::FILE* file) {
    struct stat info;
    return fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
}
#endif
