/*
 * Binds input streams to bytes held in memory through fmemopen and reads them back. The block size
 * is one setting of the whole process: each entry point that binds a stream or overrides the size
 * first applies the run's own, once.
 */
#include "tests/support/memory_stream.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

namespace {

// Set once, before the first stream of the process is bound; a test that
// asks for another size restores this one when it is done.
void useBlockSizeOfTheRun() {
    static const bool done = [] {
        setStreamBlockSize(blockSizeOfTheRun());
        return true;
    }();
    (void)done;
}

}  // namespace

std::size_t blockSizeOfTheRun() {
    const char* size = std::getenv("CHECKER_TEST_BLOCK_SIZE");
    return size != nullptr ? std::strtoul(size, nullptr, 10) : 64 * 1024;
}

// The comma operator applies the run's size before the current one is saved; otherwise the first
// bindBytes inside the scope would overwrite `bytes`.
ScopedBlockSize::ScopedBlockSize(std::size_t bytes) : previous_((useBlockSizeOfTheRun(), streamBlockSize())) {
    setStreamBlockSize(bytes);
}

ScopedBlockSize::~ScopedBlockSize() { setStreamBlockSize(previous_); }

void bindBytes(InStream& stream, const std::string& bytes, TMode role, const std::string& name) {
    useBlockSizeOfTheRun();
    // A deque's push_back never moves the strings already held, so the buffers of earlier streams
    // stay valid.
    static std::deque<std::string> kept;
    kept.push_back(bytes);
    std::string& held = kept.back();
    stream.attach(fmemopen(held.data(), held.size(), "rb"), name, role);
}

std::string restOf(InStream& stream) {
    std::string rest;
    for (int c = stream.readByte(); c != EOF; c = stream.readByte()) rest.push_back(static_cast<char>(c));
    return rest;
}

BytesStream::BytesStream(const std::string& bytes, TMode role, const std::string& name) {
    bindBytes(in, bytes, role, name);
}

BytesStream::~BytesStream() {
    if (in.file != nullptr) std::fclose(in.file);
}
