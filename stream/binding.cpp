#include "stream/in_stream.h"

#include <utility>

InStream::InStream()
    : file(nullptr), fileName(), mode(modeInput), buffer(nullptr), next(nullptr), end(nullptr), blockSize(0),
      exhausted(false) {}

// The verdict routine closes the file just before exit; a destructor that closed
// it too would act on a handle that is already gone.
InStream::~InStream() { delete[] buffer; }

void InStream::init(std::string path, TMode role) {
    fileName = std::move(path);
    mode = role;
    open();
}

void InStream::open() {
    close();
    file = std::fopen(fileName.c_str(), "rb");
    next = end = buffer;
    exhausted = false;
    if (file == nullptr && mode == modeOutput) refuse(("File not found: \"" + fileName + "\"").c_str());
}

void InStream::attach(std::FILE* handle, std::string name, TMode role) {
    close();
    fileName = std::move(name);
    mode = role;
    file = handle;
    next = end = buffer;
    exhausted = false;
}

void InStream::close() {
    if (file != nullptr) {
        std::fclose(file);
        file = nullptr;
    }
}
