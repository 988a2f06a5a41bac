/*
 * Gives the harness three small calls on descriptors and paths, with a Windows or a POSIX body
 * chosen at compile time.
 */
#include "harness/system_calls.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

void useBinaryStandardStreams() {
    // Text mode would turn CR LF into LF and change the bytes judged.
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
}

bool standardInputIsOpen() { return _get_osfhandle(0) >= 0; }

// _unlink refuses a folder, as unlink does.
void removeFileOnly(const char* path) { _unlink(path); }
#else
#include <fcntl.h>
#include <unistd.h>

void useBinaryStandardStreams() {}

bool standardInputIsOpen() { return fcntl(0, F_GETFD) != -1; }

void removeFileOnly(const char* path) { ::unlink(path); }
#endif
