#include "stream/in_stream.h"

#include <cstdlib>

StreamStopHandler streamStopHandler = nullptr;

// Both are off the readers' paths: a reader branches to them only when it has
// already refused, so the call through the handler costs the readers nothing.
void InStream::refuse(const char* message) {
    if (streamStopHandler != nullptr) streamStopHandler(*this, StreamStop::refused, message);
    std::abort();
}

void InStream::fail(const char* message) {
    if (streamStopHandler != nullptr) streamStopHandler(*this, StreamStop::failed, message);
    std::abort();
}
