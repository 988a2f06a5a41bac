/*
 * Builds rows that each describe one run of an executable, and checks a run against its row. The
 * run function makes the base row, and each CheckerCase method returns a changed copy, so calls
 * chain and a shared row stays as it was. expectCheckerCase lays out the given files, links and
 * permissions in a temporary folder, runs the process there while inotify counts the opens, then
 * compares its end, its output and the folder with the row. The files from givenFiles serve twice:
 * written before the run, and as the base of what the folder must hold after it.
 */
#include "tests/support/checker_case.h"

#include "tests/support/case_folder.h"
#include "tests/support/executables.h"
#include "oracle/run_process.h"
#include "oracle/temp_dir.h"
#include "tests/support/test_names.h"

#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Counts, by name, the files of one folder that were opened while it lived.
class OpenWatch {
public:
    // Non-blocking, because counts() reads until the queue is empty; a blocking descriptor would
    // hang at that last read.
    explicit OpenWatch(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
        if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
    }
    ~OpenWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Reading takes the events off the queue, so a second call would tell only of opens made since
    // the first. Without a working descriptor the map comes back empty.
    std::map<std::string, int> counts() const {
        std::map<std::string, int> opened;
        // Room for 64 events with the longest names. The alignment is what allows the bytes to be
        // read in place as inotify_event.
        alignas(inotify_event) char buffer[64 * (sizeof(inotify_event) + NAME_MAX + 1)];
        ssize_t n;
        while ((n = ::read(fd_, buffer, sizeof buffer)) > 0) {
            for (char* p = buffer; p < buffer + n;) {
                auto* event = reinterpret_cast<inotify_event*>(p);
                // An event on the folder itself carries no name and has len 0; it is not counted.
                if (event->len > 0) ++opened[event->name];
                p += sizeof(inotify_event) + event->len;
            }
        }
        return opened;
    }

private:
    int fd_;
};

// The folder after the run holds exactly the given files, their bytes kept,
// but those gone, and those left.
void expectNothingElse(const std::map<std::string, std::string>& after, const CheckerCase& row,
                       const std::map<std::string, std::string>& given) {
    // A nullopt value means the file must be there with any bytes. What the run left goes in after
    // the given files and replaces their bytes under the same name.
    std::map<std::string, std::optional<std::string>> expected(given.begin(), given.end());
    for (const std::string& name : row.gone) expected.erase(name);
    for (const auto& [name, bytes] : row.left) expected.insert_or_assign(name, bytes);
    std::vector<std::string> afterNames, expectedNames;
    for (const auto& file : after) afterNames.push_back(file.first);
    for (const auto& file : expected) expectedNames.push_back(file.first);
    // Both lists come from sorted maps, so equal sets of names compare equal, and a failure shows
    // the extra and the missing files together. Bytes are compared below just for names found on
    // both sides.
    EXPECT_EQ(afterNames, expectedNames) << "the files of the folder after the run";
    for (const auto& [name, bytes] : expected) {
        const auto found = after.find(name);
        if (bytes && found != after.end()) {
            EXPECT_EQ(found->second, *bytes) << name;
        }
    }
}

std::string exampleFile(const std::string& example, const std::string& name) {
    std::ifstream in(std::string(EXAMPLES_DIR) + "/" + example + "/" + name, std::ios::binary);
    // EXPECT, since ASSERT cannot be used in a function that returns a value. A missing file fails
    // the test, and the run goes on with empty bytes.
    EXPECT_TRUE(in) << "no file " << name << " in the example " << example;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The running test's row written where CHECKER_DUMP_CASES says, as
// <suite>/<case>/ beside the suite's own file naming the test.
void dumpAsCaseFolder(const CheckerCase& row, const std::string& dumpFolder) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string suite = test->test_suite_name();
    // Drops the instantiation prefix: "Rows/Checkers" becomes "Checkers". With no slash, find
    // gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    suite = suite.substr(suite.find('/') + 1);
    const std::string name = test->name();
    const std::size_t slash = name.rfind('/');
    const std::string folder = dumpFolder + "/" + suite;
    // A parameterized test is named test/row, so the part before the last slash goes into the
    // suite's file and the part after it names the case folder. A plain test has no such part, and
    // its folder is named from row.what.
    writeSuiteFile(folder, slash == std::string::npos ? name : name.substr(0, slash));
    writeCaseFolder(row, folder + "/" + (slash == std::string::npos ? identifier(row.what) : name.substr(slash + 1)));
}

}  // namespace

CheckerCase run(std::string what, std::map<std::string, std::string> files, std::vector<std::string> args, int status,
                std::string out) {
    CheckerCase row;
    row.what = std::move(what);
    row.files = std::move(files);
    row.args = std::move(args);
    row.status = status;
    row.out = std::move(out);
    return row;
}

CheckerCase CheckerCase::withErr(std::string text) const {
    CheckerCase row = *this;
    row.err = std::move(text);
    return row;
}

// Asks for this file alone; other files the run writes go unnoticed unless leaving() or removing()
// sets nothingElse.
CheckerCase CheckerCase::withReport(std::string name, std::string bytes) const {
    CheckerCase row = *this;
    row.left[std::move(name)] = std::move(bytes);
    return row;
}

CheckerCase CheckerCase::withNoReport(std::string name) const {
    CheckerCase row = *this;
    row.gone.insert(std::move(name));
    return row;
}

// Replaces any earlier counts. Names not in the map are not checked, and a count of 0 asks that
// the file is never opened.
CheckerCase CheckerCase::withOpens(std::map<std::string, int> counts) const {
    CheckerCase row = *this;
    row.opens = std::move(counts);
    return row;
}

CheckerCase CheckerCase::withFileSizeLimit(rlim_t bytes) const {
    CheckerCase row = *this;
    row.fileSizeLimit = bytes;
    return row;
}

CheckerCase CheckerCase::on(std::string executableName) const {
    CheckerCase row = *this;
    row.executable = std::move(executableName);
    return row;
}

CheckerCase CheckerCase::withInput(ProcessOptions::Input kind, std::string text) const {
    CheckerCase row = *this;
    row.input = kind;
    row.inputText = std::move(text);
    return row;
}

// Sets the kind of input along with its bytes, so a later withInput() would switch the run away
// from them.
CheckerCase CheckerCase::withGeneratedInput(GeneratedBytes bytes) const {
    CheckerCase row = *this;
    row.input = ProcessOptions::Input::generatedPipe;
    row.generatedInput = std::move(bytes);
    return row;
}

CheckerCase CheckerCase::withGeneratedFile(std::string name, GeneratedBytes bytes) const {
    CheckerCase row = *this;
    row.generatedFiles.emplace_back(std::move(name), std::move(bytes));
    return row;
}

// 0 stands for no limit. A row with any other value is skipped for the Windows build and under
// AddressSanitizer.
CheckerCase CheckerCase::withAddressSpaceLimit(rlim_t bytes) const {
    CheckerCase row = *this;
    row.addressSpaceLimit = bytes;
    return row;
}

// Such a row passes when the process is ended by SIGXCPU with nothing printed; its status,
// expected output and files are not compared.
CheckerCase CheckerCase::runningToTheProcessorLimit(rlim_t seconds) const {
    CheckerCase row = *this;
    row.processorSeconds = seconds;
    row.runsToTheProcessorLimit = true;
    return row;
}

CheckerCase CheckerCase::withOutputToFullDisk() const {
    CheckerCase row = *this;
    row.outputToFullDisk = true;
    return row;
}

CheckerCase CheckerCase::withLink(std::string name, std::string target) const {
    CheckerCase row = *this;
    row.links[std::move(name)] = std::move(target);
    return row;
}

CheckerCase CheckerCase::withHardLink(std::string name, std::string target) const {
    CheckerCase row = *this;
    row.hardLinks[std::move(name)] = std::move(target);
    return row;
}

CheckerCase CheckerCase::withEnvironment(std::string name, std::optional<std::string> value) const {
    CheckerCase row = *this;
    row.environment[std::move(name)] = std::move(value);
    return row;
}

CheckerCase CheckerCase::withoutReadPermission(std::string name) const {
    CheckerCase row = *this;
    row.unreadable.push_back(std::move(name));
    return row;
}

// A nullopt value asks that the file exists, whatever its bytes. The comparison uses the files the
// row has at the time of the call, so they must be set before it. With "a" given as "1", leaving
// {a: "1", b: "2"} records just b, and a is still expected as a given file.
CheckerCase CheckerCase::leaving(std::map<std::string, std::optional<std::string>> written) const {
    CheckerCase row = *this;
    for (auto& [name, bytes] : written) {
        // A given file left as it was is no file the run wrote.
        const auto given = row.files.find(name);
        if (bytes && given != row.files.end() && given->second == *bytes) continue;
        row.left.insert_or_assign(name, std::move(bytes));
    }
    row.nothingElse = true;
    return row;
}

CheckerCase CheckerCase::removing(std::vector<std::string> names) const {
    CheckerCase row = *this;
    for (const std::string& name : names) {
        // Takes back what an earlier leaving() asked for, so a name is not both required and
        // forbidden. For the same name, removing() therefore has to come after leaving().
        row.left.erase(name);
        row.gone.insert(name);
    }
    row.nothingElse = true;
    return row;
}

CheckerCase CheckerCase::fromExample(std::string name) const {
    CheckerCase row = *this;
    row.example = std::move(name);
    return row;
}

std::map<std::string, std::string> givenFiles(const CheckerCase& row) {
    std::map<std::string, std::string> given;
    if (!row.example.empty()) {
        for (const char* name : {"input.txt", "output.txt", "answer.txt"}) given[name] = exampleFile(row.example, name);
    }
    // The row's own files come last and win over the example's, so a row can take an example and
    // swap a single file of it.
    for (const auto& [name, bytes] : row.files) given.insert_or_assign(name, bytes);
    return given;
}

std::vector<std::string> testFiles(std::vector<std::string> extra) {
    std::vector<std::string> args = {"input.txt", "output.txt", "ans.txt"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

CheckerCase CheckerCase::leftOutOnWindows(std::string why) const {
    CheckerCase row = *this;
    row.notOnWindows = std::move(why);
    return row;
}

void expectCheckerCase(const CheckerCase& row) {
    const char* dumpFolder = std::getenv("CHECKER_DUMP_CASES");
    // Comes before the skips, so a row is written out even on a system that cannot run it. An
    // empty variable counts as unset.
    if (dumpFolder != nullptr && *dumpFolder != '\0') dumpAsCaseFolder(row, dumpFolder);
    if (!row.notOnWindows.empty() && runsTheWindowsBuild()) GTEST_SKIP() << "left out on Windows: " << row.notOnWindows;
    if (!row.unreadable.empty() && geteuid() == 0) GTEST_SKIP() << "root reads a file without read permission";
    for (const auto& [name, mode] : row.modes) {
        // Tests the owner's write bit: 0555 has it clear and is skipped for root, 0755 has it set
        // and runs.
        if ((mode & 0200u) == 0 && geteuid() == 0) GTEST_SKIP() << "root writes where no permission lets it";
    }
    // Wine reserves more address space at its start than any such limit
    // allows, and the sanitizers more before main starts.
    if (row.addressSpaceLimit != 0 && runsTheWindowsBuild()) GTEST_SKIP() << "left out on Windows: an address space limit of POSIX";
#if defined(__SANITIZE_ADDRESS__)
    if (row.addressSpaceLimit != 0) GTEST_SKIP() << "address space is the sanitizer's";
#endif
    TempDir dir;
    const std::map<std::string, std::string> given = givenFiles(row);
    for (const auto& [name, bytes] : given) dir.write(name, bytes);
    for (const auto& [name, target] : row.links) ASSERT_EQ(symlink(target.c_str(), dir.pathOf(name).c_str()), 0) << name;
    // Hard links need their target to exist, so they follow the files. Permissions come after
    // both, since a folder without write permission would refuse new entries.
    for (const auto& [name, target] : row.hardLinks) {
        ASSERT_EQ(link(dir.pathOf(target).c_str(), dir.pathOf(name).c_str()), 0) << name;
    }
    for (const std::string& name : row.unreadable) ASSERT_EQ(chmod(dir.pathOf(name).c_str(), 0), 0) << name;
    for (const auto& [name, mode] : row.modes) ASSERT_EQ(chmod(dir.pathOf(name).c_str(), mode), 0) << name;
    std::vector<std::string> argv = {executablePath(row.executable)};
    argv.insert(argv.end(), row.args.begin(), row.args.end());

    ProcessResult result;
    std::map<std::string, int> opened;
    {
        // Opened after the folder is set up, so the writes above are not counted, and read before
        // the checks below open files themselves. inotify watches this folder alone, not its
        // subfolders.
        OpenWatch watch(dir.path());
        ProcessOptions options;
        options.workDir = dir.path();
        options.fileSizeLimit = row.fileSizeLimit;
        // Only a hang is a fault, such as a read of an endless input.
        options.timeLimitMs = 300000;
        options.input = row.input;
        options.inputText = row.inputText;
        options.generatedInput = row.generatedInput;
        options.generatedFiles = row.generatedFiles;
        options.outputToFullDisk = row.outputToFullDisk;
        options.drainedPipes = row.drainedPipes;
        // Optional because 0 is a umask of its own and could not stand for "not set".
        if (row.umask) options.umask = static_cast<mode_t>(*row.umask);
        options.environment = row.environment;
        options.addressSpaceLimit = row.addressSpaceLimit;
        options.processorSeconds = row.processorSeconds;
        result = runProcess(argv, options);
        opened = watch.counts();
    }

    // A link to a descriptor named the run's own file; here it would name one
    // of the runner's.
    for (const auto& [name, target] : row.links) {
        if (target.rfind("/proc/", 0) == 0 || target.rfind("/dev/fd/", 0) == 0) ::unlink(dir.pathOf(name).c_str());
    }
    ASSERT_FALSE(result.timedOut) << "did not end";
    if (row.runsToTheProcessorLimit) {
        // Any other end, a bound of memory among them, would have come first.
        ASSERT_FALSE(result.exited) << "exited with " << result.exitStatus << "\n" << result.out << result.err;
        EXPECT_EQ(result.signal, SIGXCPU);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "");
        // Ends the check here: a process stopped at an arbitrary moment has no exit status, and
        // its files are left unchecked.
        return;
    }
    ASSERT_TRUE(result.exited) << "ended by signal " << result.signal << "\n" << result.err;
    EXPECT_EQ(result.exitStatus, row.status);
    EXPECT_EQ(result.out, row.out);
    EXPECT_EQ(result.err, row.err);
    for (const auto& [name, bytes] : row.left) {
        EXPECT_TRUE(dir.exists(name)) << name << " was not left";
        // Looks again because EXPECT_TRUE does not stop the test, and a missing file should not be
        // read.
        if (bytes && dir.exists(name)) {
            EXPECT_EQ(dir.read(name), *bytes) << name;
        }
    }
    for (const auto& [name, mode] : row.leftModes) {
        struct stat info {};
        EXPECT_EQ(stat(dir.pathOf(name).c_str(), &info), 0) << name << " was not left";
        // The mask drops the file type and keeps the permission, set-id and sticky bits: 0100644
        // becomes 0644.
        EXPECT_EQ(info.st_mode & 07777u, mode) << "the mode of " << name;
    }
    for (const std::string& name : row.gone) EXPECT_FALSE(dir.exists(name)) << name << " is there after the run";
    for (const std::string& name : row.drainedPipes) {
        struct stat info {};
        // lstat looks at the entry itself, so a symbolic link to a pipe does not pass, and nothing
        // is opened, which could block on a pipe.
        EXPECT_TRUE(lstat(dir.pathOf(name).c_str(), &info) == 0 && S_ISFIFO(info.st_mode)) << name << " is no pipe after the run";
    }
    // A name without events gets 0 from operator[], which is what an expected count of 0 compares
    // with.
    for (const auto& [name, count] : row.opens) EXPECT_EQ(opened[name], count) << "opens of " << name;
    if (row.nothingElse) expectNothingElse(dir.allFiles(), row, given);
    // Folders without write permission would outlive the folder's removal.
    for (const auto& [name, mode] : row.modes) chmod(dir.pathOf(name).c_str(), 0700);
}

