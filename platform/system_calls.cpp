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

// A stream for reading over a handle opened only for writing: every read of
// it fails, as reading a folder does on POSIX.
std::FILE* openFolderForReading(const char* path) {
    if (!isFolder(path)) return nullptr;
    const int writeOnly = _open("NUL", _O_WRONLY | _O_BINARY);
    return writeOnly < 0 ? nullptr : _fdopen(writeOnly, "rb");
}

void ignoreFileSizeSignal() {}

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

std::FILE* openFolderForReading(const char*) { return nullptr; }

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }
#endif
