#include "verdict/result_codes.h"
#include "stream/in_stream.h"

#include <cstddef>
#include <utility>

namespace {

// The C library's default buffer is one disk block, so a file of hundreds of
// MB costs a read call per 4 KiB; a larger one, given to the stream itself,
// keeps that cost out of sight. One per role, as each role is bound once.
constexpr std::size_t streamBufferSize = 1 << 20;
char streamBuffers[3][streamBufferSize];
bool streamBufferInUse[3];

void enlargeBuffer(std::FILE* file, TMode role) {
    if (streamBufferInUse[role]) return;
    if (std::setvbuf(file, streamBuffers[role], _IOFBF, streamBufferSize) == 0) streamBufferInUse[role] = true;
}

void releaseBuffer(TMode role) { streamBufferInUse[role] = false; }

}  // namespace

InStream::InStream() : file(nullptr), fileName(), mode(modeInput), isOpen(false) {}

// The verdict routine closes the file just before exit; a destructor that closed
// it too would act on a handle that is already gone.
InStream::~InStream() = default;

void InStream::init(std::string path, TMode role) {
    isOpen = false;
    fileName = std::move(path);
    mode = role;
    reset();
}

void InStream::reset() {
    if (isOpen) close();
    file = std::fopen(fileName.c_str(), "rb");
    if (file != nullptr) enlargeBuffer(file, mode);
    if (file == nullptr && mode == modeOutput) {
        quit(resultPresentationError, ("File not found: \"" + fileName + "\"").c_str());
    }
    isOpen = true;
}

void InStream::attach(std::FILE* handle, std::string name, TMode role) {
    fileName = std::move(name);
    mode = role;
    file = handle;
    enlargeBuffer(file, mode);
    isOpen = true;
}

void InStream::close() {
    if (isOpen && file != nullptr) {
        std::fclose(file);
        file = nullptr;
        releaseBuffer(mode);
    }
    isOpen = false;
}
