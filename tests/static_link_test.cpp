// The release executables are linked statically: no program interpreter and
// no shared library needed, read from their ELF headers.
#include "tests/support/executable_calls.h"
#include "tests/support/executables.h"

#include <cstring>
#include <elf.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A default Linkage, with readable false, is also the answer for a file that cannot be parsed. Its
// zero count would pass for a static executable, so readable has to be checked first.
struct Linkage {
    bool readable = false;
    bool hasInterpreter = false;
    int neededLibraries = 0;
};

template <typename T>
bool readAt(const std::string& bytes, std::size_t offset, T& value) {
    // The offset is compared with the size first so that the subtraction cannot wrap. With 70
    // bytes and offset 64, 6 are left and an 8-byte value is refused.
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) return false;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return true;
}

Linkage linkageOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Linkage linkage;
    Elf64_Ehdr header;
    if (!readAt(bytes, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64) {
        return linkage;
    }
    linkage.readable = true;
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        // A program header table cut short drops what was found so far, so half a table is never
        // taken for a full answer.
        if (!readAt(bytes, header.e_phoff + i * sizeof(Elf64_Phdr), segment)) return Linkage{};
        if (segment.p_type == PT_INTERP) linkage.hasInterpreter = true;
        if (segment.p_type != PT_DYNAMIC) continue;
        for (std::size_t at = segment.p_offset; at + sizeof(Elf64_Dyn) <= segment.p_offset + segment.p_filesz;
             at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            if (!readAt(bytes, at, entry) || entry.d_tag == DT_NULL) break;
            // Libraries are counted by entry, not by the presence of PT_DYNAMIC, since a static
            // position-independent executable has that segment too.
            if (entry.d_tag == DT_NEEDED) ++linkage.neededLibraries;
        }
    }
    return linkage;
}

TEST(StaticLink, EveryReleaseExecutableNeedsNoSharedLibrary) {
    for (const std::string& name : executableNames()) {
        SCOPED_TRACE(name);
        const Linkage linkage = linkageOf(executablePath(name));
        ASSERT_TRUE(linkage.readable);
        EXPECT_FALSE(linkage.hasInterpreter);
        EXPECT_EQ(linkage.neededLibraries, 0);
    }
}

}  // namespace
