/*
 * Looks for the first pair of names that mean one file and returns a sentence naming both, leaving
 * it to the caller to end the run. The checks by path go through fileNamedTwice and need no open
 * file; the checks by stream go through writtenOverOpenFile and see only files already open, so
 * they count only after the streams are bound.
 */
#include "harness/files_apart.h"

#include "harness/globals.h"
#include "platform/file_identity.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

bool sameFile(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return false;
    // Comparing the text first catches equal paths whose file does not exist yet.
    return std::strcmp(a, b) == 0 || sameExistingFile(a, b);
}

// Both paths must be non-null; in fileNamedTwice a true sameFile ensures it.
std::string namedTwice(const char* roleA, const char* pathA, const char* roleB, const char* pathB) {
    return "Two of the files named are one: " + std::string(roleA) + " \"" + pathA + "\" and " + roleB + " \"" +
           pathB + "\"";
}

}  // namespace

std::optional<std::string> fileNamedTwice(std::initializer_list<NamedFile> shared,
                                          std::initializer_list<NamedFile> apart) {
    std::vector<NamedFile> named(shared);
    named.insert(named.end(), apart.begin(), apart.end());
    // With three shared files and two apart, i = 0 tries j = 3 and 4, and i = 3 tries only j = 4.
    for (std::size_t i = 0; i < named.size(); ++i) {
        // Two files of `shared` are never compared: j starts past them.
        for (std::size_t j = std::max(i + 1, shared.size()); j < named.size(); ++j) {
            if (sameFile(named[i].path, named[j].path)) {
                return namedTwice(named[i].role, named[i].path, named[j].role, named[j].path);
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> writtenOverJudgedFile(const char* input, const char* output, const char* answer,
                                                 std::initializer_list<NamedFile> written) {
    return fileNamedTwice({{"the input file", input}, {"the output file", output}, {"the answer file", answer}}, written);
}

std::optional<std::string> writtenOverOpenFile(std::initializer_list<OpenFile> read, NamedFile written) {
    for (const OpenFile& open : read) {
        const InStream& stream = open.stream;
        if (stream.file != nullptr && isOpenRegularFile(stream.file, stream.fileName.c_str(), written.path)) {
            return namedTwice(open.role, stream.fileName.c_str(), written.role, written.path);
        }
    }
    return std::nullopt;
}

std::optional<std::string> writtenOverJudgedStream(NamedFile written) {
    return writtenOverOpenFile({{"the input file", inf}, {"the output file", ouf}, {"the answer file", ans}}, written);
}
