/*
 * Answers by asking the system about the files, not by comparing the names as given, and any query
 * that fails makes the answer false.
 */
#include "platform/file_identity.h"

#include <sys/stat.h>

#ifdef _WIN32
#include <cstdlib>
#include <cstring>

// The C runtime has no inodes: two names of one file have one full path, in
// some letter case, as the file system ignores case.
bool sameExistingFile(const char* a, const char* b) {
    struct stat info;
    char fullA[_MAX_PATH], fullB[_MAX_PATH];
    // _fullpath only builds a name, so the two stat calls are what prove that both files exist.
    return stat(a, &info) == 0 && stat(b, &info) == 0 && _fullpath(fullA, a, sizeof fullA) != nullptr &&
           _fullpath(fullB, b, sizeof fullB) != nullptr && _stricmp(fullA, fullB) == 0;
}

bool isOpenRegularFile(std::FILE* file, const char* fileName, const char* path) {
    return isRegularFile(file) && sameExistingFile(fileName, path);
}

bool isRegularFile(std::FILE* file) {
    struct _stat info;
    return _fstat(_fileno(file), &info) == 0 && (info.st_mode & _S_IFMT) == _S_IFREG;
}

#else

bool sameExistingFile(const char* a, const char* b) {
    struct stat sa {}, sb {};
    // An inode number is unique only within its device, so both must match.
    return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool isOpenRegularFile(std::FILE* file, const char*, const char* path) {
    struct stat open {}, named {};
    // fstat asks the open descriptor, so the answer holds even if the file was renamed after
    // opening; `named` needs no kind check, since one inode has one kind.
    return fstat(fileno(file), &open) == 0 && S_ISREG(open.st_mode) && stat(path, &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool isRegularFile(std::FILE* file) {
    struct stat info;
    return fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
}
#endif
