#include "tests/support/memory_stream.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

namespace {

// The reader tables run again with blocks of a few bytes (see tests/CMakeLists.txt).
void useBlockSizeOfTheRun() {
    static const bool done = [] {
        const char* size = std::getenv("CHECKER_TEST_BLOCK_SIZE");
        if (size != nullptr) setStreamBlockSize(std::strtoul(size, nullptr, 10));
        return true;
    }();
    (void)done;
}

}  // namespace

void bindBytes(InStream& stream, const std::string& bytes, TMode role, const std::string& name) {
    useBlockSizeOfTheRun();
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
