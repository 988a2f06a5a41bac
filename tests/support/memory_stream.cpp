#include "tests/support/memory_stream.h"

#include <cstdio>
#include <deque>

void bindBytes(InStream& stream, const std::string& bytes, TMode role, const std::string& name) {
    static std::deque<std::string> kept;
    kept.push_back(bytes);
    std::string& held = kept.back();
    stream.file = fmemopen(held.data(), held.size(), "rb");
    stream.fileName = name;
    stream.mode = role;
    stream.isOpen = true;
}

std::string restOf(InStream& stream) {
    std::string rest;
    for (int c = std::getc(stream.file); c != EOF; c = std::getc(stream.file)) rest.push_back(static_cast<char>(c));
    return rest;
}

BytesStream::BytesStream(const std::string& bytes, TMode role, const std::string& name) {
    bindBytes(in, bytes, role, name);
}

BytesStream::~BytesStream() {
    if (in.file != nullptr) std::fclose(in.file);
}
