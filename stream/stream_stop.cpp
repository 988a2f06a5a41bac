#include "stream/in_stream.h"

#include <cstdlib>
#include <string>
#include <utility>

StreamStopHandler streamStopHandler = nullptr;

// Both are off the readers' paths: a reader branches to them only when it has
// already refused, so the call through the handler costs the readers nothing.
void InStream::refuse(const char* message) { refuse(std::string(message)); }

void InStream::refuse(std::string&& message) {
    if (streamStopHandler != nullptr) streamStopHandler(*this, StreamStop::refused, std::move(message));
    std::abort();
}

void InStream::fail(const char* message) {
    if (streamStopHandler != nullptr) streamStopHandler(*this, StreamStop::failed, std::string(message));
    std::abort();
}
