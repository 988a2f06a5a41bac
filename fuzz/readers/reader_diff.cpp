/*
 * Fuzzes the block reader against a simple reference by applying the same sequence of reads to two
 * copies of the same bytes. Results are compared after each read and the unread rest at the end,
 * and a difference aborts so that the fuzzer keeps the input. When an environment variable names a
 * probe program, the reference also collects its real tokens over the whole run, and an exit
 * handler checks them in one batch.
 */
#include "fuzz/readers/reader_diff.h"

#include "oracle/reader_ops.h"
#include "stream/in_stream.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t blockSizes[] = {1, 2, 3, 7, 64 * 1024};
constexpr std::size_t maxReads = 48;

std::FILE* memoryFile(std::string& bytes) { return fmemopen(bytes.data(), bytes.size(), "rb"); }

[[noreturn]] void difference(const char* what, std::size_t step, const std::string& block, const std::string& reference) {
    std::fprintf(stderr, "readers differ at %s %zu:\n  block reader: %s\n  reference:    %s\n", what, step,
                 block.c_str(), reference.c_str());
    std::abort();
}

// The Windows build of the reals' conversion as a second reference, where
// CHECKER_NUMBER_TEXT_PROBE names it (tests/support/number_text_probe.cpp):
// starting it costs far more than an input, so every real token of the run
// goes to it at once when the run ends, against glibc's reading of it.
std::vector<std::string> realTokens;

std::string glibcReading(const std::string& token) {
    double value = 0;
    if (std::sscanf(token.c_str(), "%lf", &value) != 1) return "refused";
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char text[20];
    std::snprintf(text, sizeof text, "%016" PRIx64, bits);
    return text;
}

void compareWithWindowsReading() {
    // Not null here: this handler is registered only when the variable is set and not empty.
    const char* probe = std::getenv("CHECKER_NUMBER_TEXT_PROBE");
    const std::string lines = "reader_diff_reals.txt";
    const std::string readings = "reader_diff_reals_read.txt";
    std::FILE* out = std::fopen(lines.c_str(), "wb");
    if (out == nullptr) difference("the Windows reading's input", 0, "not written", "");
    for (const std::string& token : realTokens) {
        std::fputs("r ", out);
        // Hex keeps each token on one line whatever bytes it holds: "1.5" is sent as "r 312e35".
        // Line i of the readings must answer token i.
        for (unsigned char c : token) std::fprintf(out, "%02x", c);
        std::fputs("\n", out);
    }
    std::fclose(out);
    const std::string call = std::string("'") + probe + "' < " + lines + " > " + readings;
    if (std::system(call.c_str()) != 0) difference("the Windows reading's run", 0, call, "");
    std::FILE* in = std::fopen(readings.c_str(), "rb");
    if (in == nullptr) difference("the Windows reading's output", 0, "not there", "");
    char line[64];
    for (std::size_t i = 0; i < realTokens.size(); ++i) {
        if (std::fgets(line, sizeof line, in) == nullptr) difference("the Windows reading of real", i, "none", "");
        line[std::strcspn(line, "\n")] = '\0';
        const std::string reference = glibcReading(realTokens[i]);
        if (reference != line) difference("the Windows reading of real", i, line, reference);
    }
    std::fclose(in);
    // A difference aborts before this point, so both files then stay on disk to look at.
    std::remove(lines.c_str());
    std::remove(readings.c_str());
    std::printf("%zu reals read alike on Windows\n", realTokens.size());
}

std::vector<std::string>* realTokensToKeep() {
    // The static is initialised once, so the handler is registered once however many inputs run.
    // It is registered after realTokens was constructed, and exit works in reverse order, so the
    // tokens still exist when it runs.
    static const bool keep = [] {
        const char* probe = std::getenv("CHECKER_NUMBER_TEXT_PROBE");
        if (probe == nullptr || *probe == '\0') return false;
        std::atexit(compareWithWindowsReading);
        return true;
    }();
    return keep ? &realTokens : nullptr;
}

}  // namespace

// An input is a block size choice, a count of reads, one byte per read, then the file's bytes. If
// it starts with 7 and 100, 7 % 5 = 2 picks blocks of 3 bytes and 100 % 49 = 2 asks for two reads,
// so the next two bytes choose them and the file starts at byte 4.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t blockSize = blockSizes[data[0] % (sizeof blockSizes / sizeof blockSizes[0])];
    const std::size_t reads = data[1] % (maxReads + 1);
    // Without this check the subtraction below would wrap around to a huge length.
    if (size < 2 + reads) return 0;
    const std::uint8_t* ops = data + 2;
    std::string forBlock(reinterpret_cast<const char*>(data + 2 + reads), size - 2 - reads);
    std::string forReference = forBlock;

    setStreamBlockSize(blockSize);
    InStream block;
    block.attach(memoryFile(forBlock), "fuzz", modeOutput);
    ReferenceStream reference(memoryFile(forReference));
    reference.realTokens = realTokensToKeep();
    {
        CatchRefusals catching;
        for (std::size_t i = 0; i < reads; ++i) {
            // The remainder makes every byte a valid operation, so no input is wasted on an
            // unknown one.
            const ReaderOp op = static_cast<ReaderOp>(ops[i] % static_cast<unsigned>(ReaderOp::count));
            const std::string fromBlock = applyOp(block, op);
            const std::string fromReference = applyOp(reference, op);
            if (fromBlock != fromReference) difference("read", i, fromBlock, fromReference);
        }
    }
    // Reads can agree while the readers stand at different positions; draining both shows it, even
    // when no read was asked for.
    std::string rest;
    for (int c = block.readByte(); c != EOF; c = block.readByte()) rest.push_back(static_cast<char>(c));
    const std::string referenceRest = reference.rest();
    if (rest != referenceRest) difference("the rest after read", reads, rest, referenceRest);
    std::fclose(block.file);
    std::fclose(reference.file);
    setStreamBlockSize(0);
    return 0;
}
