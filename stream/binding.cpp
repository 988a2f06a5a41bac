#include "verdict/result_codes.h"
#include "stream/in_stream.h"

#include <utility>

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
    if (file == nullptr && mode == modeOutput) {
        quit(resultPresentationError, ("File not found: \"" + fileName + "\"").c_str());
    }
    isOpen = true;
}

void InStream::close() {
    if (isOpen && file != nullptr) {
        std::fclose(file);
        file = nullptr;
    }
    isOpen = false;
}
