// The files written whole: the bytes copied from another file in blocks, and
// what a write that fails leaves, by the kind of file (one the jury asked
// for, one that carries the verdict), never a cut file and never the new
// file's temporary beside it.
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

bool copied(const std::string& path, std::FILE* source, std::uint64_t count, const std::string& tail,
            FailedWrite onFailure = FailedWrite::keepOld) {
    std::string why;
    const bool written = writeFileCopying(path, source, count, tail, onFailure, why);
    EXPECT_EQ(why, "");
    return written;
}

TEST(WriteFileCopying, CopiesFromWhereTheSourceStandsThenTheTail) {
    TempDir dir;
    std::FILE* source = sourceOf("abcdef");
    ASSERT_EQ(std::fseek(source, 1, SEEK_SET), 0);
    EXPECT_TRUE(copied(dir.pathOf("out.txt"), source, 3, "\n5 5\n"));
    EXPECT_EQ(dir.read("out.txt"), "bcd\n5 5\n");
    const std::string block(1 << 16, 'x');
    std::FILE* longSource = sourceOf(block + block + "y");
    EXPECT_TRUE(copied(dir.pathOf("long.txt"), longSource, 2 * block.size() + 1, ""));
    EXPECT_EQ(dir.read("long.txt"), block + block + "y");
    std::fclose(source);
    std::fclose(longSource);
}

TEST(WriteFileCopying, SourceThatEndsShortLeavesTheFileAsItWas) {
    TempDir dir;
    std::FILE* source = sourceOf("abc");
    EXPECT_FALSE(copied(dir.pathOf("out.txt"), source, 4, "\n"));
    dir.write("kept.txt", "old\n");
    EXPECT_FALSE(copied(dir.pathOf("kept.txt"), source, 4, "\n"));
    EXPECT_EQ(dir.allFiles(), (std::map<std::string, std::string>{{"kept.txt", "old\n"}}));
    std::fclose(source);
}

// Past the limit a write fails, as on a full disk, once the signal is ignored.
class SmallFileSizeLimit {
public:
    SmallFileSizeLimit() : signalBefore_(std::signal(SIGXFSZ, SIG_IGN)) {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &before_), 0);
        rlimit small{1 << 12, before_.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ~SmallFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signalBefore_);
    }

private:
    rlimit before_{};
    void (*signalBefore_)(int);
};

TEST(WriteFileCopying, WriteThatFailsKeepsTheJurysFileOrLeavesNone) {
    TempDir dir;
    std::FILE* source = sourceOf(std::string(1 << 17, 'x'));
    dir.write("asked.txt", "old\n");
    dir.write("verdict.txt", "old\n");
    bool asked = true, verdict = true, none = true, device = true;
    {
        SmallFileSizeLimit limit;
        asked = copied(dir.pathOf("asked.txt"), source, 1 << 17, "\n", FailedWrite::keepOld);
        verdict = copied(dir.pathOf("verdict.txt"), source, 1 << 17, "\n", FailedWrite::leaveNone);
        none = copied(dir.pathOf("new.txt"), source, 1 << 17, "\n", FailedWrite::keepOld);
        // A device is written in place, and stays.
        device = copied("/dev/full", source, 1 << 17, "\n", FailedWrite::leaveNone);
    }
    EXPECT_FALSE(asked);
    EXPECT_FALSE(verdict);
    EXPECT_FALSE(none);
    EXPECT_FALSE(device);
    EXPECT_EQ(dir.allFiles(), (std::map<std::string, std::string>{{"asked.txt", "old\n"}}));
    struct stat status {};
    EXPECT_EQ(stat("/dev/full", &status), 0);
    std::fclose(source);
}

}  // namespace
