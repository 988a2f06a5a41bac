// The reader as it was first written, byte by byte through the C stream, kept
// as the reference that the block reader must match on every input. It reads
// a FILE* of its own and throws a Refusal where the real reader ends the run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct Refusal {
    int result;
    std::string message;
};

class ReferenceStream {
public:
    explicit ReferenceStream(std::FILE* file) : file(file) {}

    bool eof();
    bool eoln();
    void skipBlanks();
    bool seekEof();
    std::string readString();
    std::string readWord();
    double readReal();
    std::int32_t readInteger();
    std::int32_t readIntegerHeld();
    /// Everything left to read.
    std::string rest();

    std::FILE* file;
    /// When set, every token read as a real is kept here, refused or not.
    std::vector<std::string>* realTokens = nullptr;
};
