// Streams over bytes held in memory, for testing the byte layer and the
// readers without files on disk.
#pragma once

#include "stream/in_stream.h"

#include <string>

/// Binds `stream` to `bytes` as init would bind it to a file holding them. The
/// bytes are kept for the rest of the process, so the stream may outlive the call.
void bindBytes(InStream& stream, const std::string& bytes, TMode role, const std::string& name);

/// The bytes that the following reads of `stream` would return, to its end.
std::string restOf(InStream& stream);

/// The block size of the run: the CHECKER_TEST_BLOCK_SIZE of the reader tables'
/// runs with a few bytes (see tests/CMakeLists.txt), or the default.
std::size_t blockSizeOfTheRun();

/// Streams bound while it lives read in blocks of `bytes`; the size before it
/// is restored at its end.
class ScopedBlockSize {
public:
    explicit ScopedBlockSize(std::size_t bytes);
    ~ScopedBlockSize();
    ScopedBlockSize(const ScopedBlockSize&) = delete;
    ScopedBlockSize& operator=(const ScopedBlockSize&) = delete;

private:
    std::size_t previous_;
};

/// A stream of its own over some bytes, closed at the end of the test.
struct BytesStream {
    explicit BytesStream(const std::string& bytes, TMode role = modeOutput, const std::string& name = "output.txt");
    ~BytesStream();
    InStream in;
};
