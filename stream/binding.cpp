#include "stream/in_stream.h"

#include "verdict/result_codes.h"

#include <utility>

InStream::InStream()
    : file(nullptr), fileName(), mode(modeInput), isOpen(false), buffer(nullptr), next(nullptr), end(nullptr),
      blockSize(0), exhausted(false) {}

// The verdict routine closes the file just before exit; a destructor that closed
// it too would act on a handle that is already gone.
InStream::~InStream() { delete[] buffer; }

void InStream::init(std::string path, TMode role) {
    isOpen = false;
    fileName = std::move(path);
    mode = role;
    reset();
}

void InStream::reset() {
    if (isOpen) close();
    file = std::fopen(fileName.c_str(), "rb");
    next = end = buffer;
    exhausted = false;
    if (file == nullptr && mode == modeOutput) {
        quit(resultPresentationError, ("File not found: \"" + fileName + "\"").c_str());
    }
    isOpen = true;
}

void InStream::attach(std::FILE* handle, std::string name, TMode role) {
    fileName = std::move(name);
    mode = role;
    file = handle;
    next = end = buffer;
    exhausted = false;
    isOpen = true;
}

void InStream::close() {
    if (isOpen && file != nullptr) {
        std::fclose(file);
        file = nullptr;
    }
    isOpen = false;
}
