#include "fuzz/readers/reader_diff.h"

#include "stream/in_stream.h"
#include "tests/reference/reader_ops.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t blockSizes[] = {1, 2, 3, 7, 64 * 1024};
constexpr std::size_t maxReads = 48;

std::FILE* memoryFile(std::string& bytes) { return fmemopen(bytes.data(), bytes.size(), "rb"); }

[[noreturn]] void difference(const char* what, std::size_t step, const std::string& block, const std::string& reference) {
    std::fprintf(stderr, "readers differ at %s %zu:\n  block reader: %s\n  reference:    %s\n", what, step,
                 block.c_str(), reference.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t blockSize = blockSizes[data[0] % (sizeof blockSizes / sizeof blockSizes[0])];
    const std::size_t reads = data[1] % (maxReads + 1);
    if (size < 2 + reads) return 0;
    const std::uint8_t* ops = data + 2;
    std::string forBlock(reinterpret_cast<const char*>(data + 2 + reads), size - 2 - reads);
    std::string forReference = forBlock;

    setStreamBlockSize(blockSize);
    InStream block;
    block.attach(memoryFile(forBlock), "fuzz", modeOutput);
    ReferenceStream reference(memoryFile(forReference));
    {
        CatchRefusals catching;
        for (std::size_t i = 0; i < reads; ++i) {
            const ReaderOp op = static_cast<ReaderOp>(ops[i] % static_cast<unsigned>(ReaderOp::count));
            const std::string fromBlock = applyOp(block, op);
            const std::string fromReference = applyOp(reference, op);
            if (fromBlock != fromReference) difference("read", i, fromBlock, fromReference);
        }
    }
    std::string rest;
    for (int c = block.readByte(); c != EOF; c = block.readByte()) rest.push_back(static_cast<char>(c));
    const std::string referenceRest = reference.rest();
    if (rest != referenceRest) difference("the rest after read", reads, rest, referenceRest);
    std::fclose(block.file);
    std::fclose(reference.file);
    setStreamBlockSize(0);
    return 0;
}
