// The output file that copies bytes from another in blocks: written whole, or,
// when the source comes up short or a write fails, removed, never left cut.
#include "oracle/temp_dir.h"
#include "verdict/whole_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// A source of `bytes`, read from its start.
std::FILE* sourceOf(const std::string& bytes) {
    std::FILE* source = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), source);
    std::rewind(source);
    return source;
}

TEST(WriteFileCopying, CopiesFromWhereTheSourceStandsThenTheTail) {
    TempDir dir;
    std::FILE* source = sourceOf("abcdef");
    ASSERT_EQ(std::fseek(source, 1, SEEK_SET), 0);
    EXPECT_TRUE(writeFileCopying(dir.pathOf("out.txt"), source, 3, "\n5 5\n"));
    EXPECT_EQ(dir.read("out.txt"), "bcd\n5 5\n");
    const std::string block(1 << 16, 'x');
    std::FILE* longSource = sourceOf(block + block + "y");
    EXPECT_TRUE(writeFileCopying(dir.pathOf("long.txt"), longSource, 2 * block.size() + 1, ""));
    EXPECT_EQ(dir.read("long.txt"), block + block + "y");
    std::fclose(source);
    std::fclose(longSource);
}

TEST(WriteFileCopying, SourceThatEndsShortLeavesNoFile) {
    TempDir dir;
    std::FILE* source = sourceOf("abc");
    EXPECT_FALSE(writeFileCopying(dir.pathOf("out.txt"), source, 4, "\n"));
    EXPECT_FALSE(dir.exists("out.txt"));
    std::fclose(source);
}

TEST(WriteFileCopying, WriteThatFailsLeavesNoCutFile) {
    TempDir dir;
    std::FILE* source = sourceOf(std::string(1 << 17, 'x'));
    // Past the limit a write fails, as on a full disk, once the signal is ignored.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small{1 << 12, before.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = writeFileCopying(dir.pathOf("out.txt"), source, 1 << 17, "\n");
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signalBefore);
    EXPECT_FALSE(written);
    EXPECT_FALSE(dir.exists("out.txt"));
    // A device is no file to remove: it stays.
    std::rewind(source);
    EXPECT_FALSE(writeFileCopying("/dev/full", source, 1 << 17, "\n"));
    struct stat status {};
    EXPECT_EQ(stat("/dev/full", &status), 0);
    std::fclose(source);
}

}  // namespace
