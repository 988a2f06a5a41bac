#include "stream/in_stream.h"

#include "platform/system_calls.h"

#include <cerrno>
#include <utility>

InStream::InStream()
    : file(nullptr), fileName(), path(), mode(modeInput), buffer(nullptr), next(nullptr), end(nullptr), blockSize(0),
      exhausted(false), anyByteRead(false), blockOffset(0), countingPlaces(false), countedTo(0), linesCounted(0),
      lastLineStart(0), copy(nullptr), copiedTo(nullptr) {}

// The verdict routine closes the file just before exit; a destructor that closed
// it too would act on a handle that is already gone.
InStream::~InStream() { delete[] buffer; }

void InStream::init(std::string pathGiven, TMode role, const char* shownAs) {
    path = std::move(pathGiven);
    fileName = shownAs != nullptr ? shownAs : path;
    mode = role;
    open();
}

void InStream::open() {
    close();
    file = std::fopen(path.c_str(), "rb");
    const int openError = errno;
    if (file == nullptr) file = openFolderForReading(path.c_str());
    startReading();
    if (file == nullptr && mode == modeOutput) {
        // Only an output that is not there is the contestant's; one that is
        // there but cannot be opened is a fault of the system that judges it.
        if (openError != ENOENT) fail(("Can not open the output file (" + fileName + ")").c_str());
        refuse(("File not found: \"" + fileName + "\"").c_str());
    }
}

void InStream::attach(std::FILE* handle, std::string name, TMode role) {
    close();
    fileName = std::move(name);
    path = fileName;
    mode = role;
    file = handle;
    startReading();
}

void InStream::close() {
    if (file != nullptr) {
        std::fclose(file);
        file = nullptr;
    }
}
