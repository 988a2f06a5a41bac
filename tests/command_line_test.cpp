// The contract with the judging system, end to end against the built checker:
// arguments, console line, report files and exit statuses.
#include "tests/support/checker_case.h"
#include "tests/support/help_golden.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

namespace {

// Runs the checker once for each row of a table and compares what the run leaves with what the row
// states: exit status, console text and, where a row asks for it, the report, the number of times
// a file is opened and the files left behind. The constants here are the expected texts that rows
// share, and the two file sets are inputs that several rows reuse. A row is built by run and
// refined by the calls chained to it, then reaches expectCheckerCase as the parameter of one test.
// The texts and file sets must stay above the table, because namespace-scope objects of one source
// file are initialized in the order they are defined.
const std::string longUsage = "FAIL " + goldenUsage("checker") + "\nUse \"--help\" to get help information\n";
// The usage text without the closing hint on help. A wrong count of arguments, such as none, two
// or six, expects the long form; a count that is right with a fifth argument that is not the
// switch expects this one. The rows accept "-appes" and "-APPES", while "-Appes", "appes" and
// "-appes " with its trailing blank end here with status 6.
const std::string shortUsage = "FAIL " + goldenUsage("checker") + "\n";
// Stands for the whole console text once a report file is in use, whatever the verdict: an
// accepted run with status 0 and a wrong answer with status 5 print the same words. A report that
// cannot be written also leaves this text, with status 6, so in such rows the status is what tells
// the outcomes apart. It starts with a line break, which is part of the comparison.
const char seeFile[] = "\nSee file to check exit message\n";
// No line break follows the declaration: the result element comes straight after it, and the one
// line break of an XML report is at its very end. A plain report has none at all, so its expected
// text is the bare message. The spaces around the equals sign in the result element are compared
// too.
const char xmlHead[] = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";

// "Impossible" both ways: the shortest run that reaches a verdict.
const std::map<std::string, std::string> impossible = {
    {"input.txt", "1\n"}, {"output.txt", "Impossible\n"}, {"ans.txt", "Impossible\n"}};
// Both first lines carry characters that the report forms treat differently: markup on the
// answer's side, and a tab, byte 0x98, byte 0xC0 and an ampersand on the output's side. The two
// lines differ, so the verdict is wrong answer, status 5, and its message quotes both.
const std::map<std::string, std::string> mismatch = {
    {"input.txt", ""}, {"output.txt", "x\ty\x98\xc0&\n"}, {"ans.txt", "a<b&\"c'\n0\n"}};
// The message as the console and a plain report give it, byte for byte. It is 9 + 7 + 8 + 6 = 30
// bytes long, which is why a file size limit of 10 cuts it in the row on a failing close. A
// shorter message of 10 bytes or fewer would fit and the row would no longer test anything.
const char mismatchMessage[] = "expected a<b&\"c', found x\ty\x98\xc0&";
// The same message after escaping for XML: the angle bracket, the ampersands and the double quote
// become entities, while the apostrophe stays. The tab and byte 0x98 each turn into a dot; 0x98
// has no character in windows-1251. Byte 0xC0 is a letter there and passes unchanged.
const char mismatchXml[] = "expected a&lt;b&amp;&quot;c', found x.y.\xc0&amp;";

// A row gives its name, the files to lay out, the arguments, the exit status and the console text.
// Status 0 is accepted, 4 a wrong output format, 5 a wrong answer and 6 a fail. testFiles puts the
// three usual names before its own, so three extras make six arguments, one too many. In the last
// row the message starts with "expected a, found ", 18 bytes, followed by 3145728 letters; it is
// cut to 2097151 bytes, one below two mebibytes, which leaves 2097151 - 18 letters. The "wrong
// answer " before it is outside that count.
const CheckerCase cases[] = {
    run("help in another case is a path", impossible, {"--HELP", "output.txt", "ans.txt"}, 0, "ok Impossible\n"),
    run("help with a suffix is a path", impossible, {"--help=1", "output.txt", "ans.txt"}, 0, "ok Impossible\n"),
    run("no arguments", {}, {}, 6, longUsage),
    run("two arguments", {}, {"input.txt", "output.txt"}, 6, longUsage),
    run("six arguments", impossible, testFiles({"report.xml", "-appes", "-appes"}), 6, longUsage)
        .withNoReport("report.xml"),
    run("mixed case switch", impossible, testFiles({"report.xml", "-Appes"}), 6, shortUsage)
        .withNoReport("report.xml"),
    run("switch without dash", impossible, testFiles({"report.xml", "appes"}), 6, shortUsage)
        .withNoReport("report.xml"),
    run("switch with trailing blank", impossible, testFiles({"report.xml", "-appes "}), 6, shortUsage)
        .withNoReport("report.xml"),
    run("plain report", impossible, testFiles({"report.txt"}), 0, seeFile).withReport("report.txt", "Impossible"),
    run("empty plain report for an empty message",
        {{"input.txt", ""}, {"output.txt", "p\n1 1\n"}, {"ans.txt", "p\n0\n"}}, testFiles({"report.txt"}), 0, seeFile)
        .withErr("-1000000000.0000000000\n")
        .withReport("report.txt", ""),
    run("xml report lower case", impossible, testFiles({"report.xml", "-appes"}), 0, seeFile)
        .withReport("report.xml", std::string(xmlHead) + "<result outcome = \"accepted\">Impossible</result>\n"),
    run("xml report upper case", impossible, testFiles({"report.xml", "-APPES"}), 0, seeFile)
        .withReport("report.xml", std::string(xmlHead) + "<result outcome = \"accepted\">Impossible</result>\n"),
    run("empty report name means console", impossible, testFiles({""}), 0, "ok Impossible\n"),
    run("report replaces an old file",
        {{"input.txt", ""}, {"output.txt", "Impossible\n"}, {"ans.txt", "Impossible\n"}, {"report.txt", "old old old"}},
        testFiles({"report.txt"}), 0, seeFile)
        .withReport("report.txt", "Impossible"),
    run("console escapes nothing", mismatch, testFiles(), 5, std::string("wrong answer ") + mismatchMessage + "\n"),
    run("plain report escapes nothing", mismatch, testFiles({"r.txt"}), 5, seeFile).withReport("r.txt", mismatchMessage),
    run("xml report escapes markup and odd bytes", mismatch, testFiles({"r.xml", "-appes"}), 5, seeFile)
        .withReport("r.xml", std::string(xmlHead) + "<result outcome = \"wrong-answer\">" + mismatchXml + "</result>\n"),
    run("xml report of a fail on the answer", {{"input.txt", ""}, {"output.txt", "p\n1 1\n"}, {"ans.txt", "p\n-0\n"}},
        testFiles({"r.xml", "-appes"}), 6, seeFile)
        .withReport("r.xml", std::string(xmlHead) +
                                 "<result outcome = \"fail\">Expected integer, but &quot;-0&quot; found (ans.txt)</result>\n"),
    run("extra output in xml", {{"input.txt", ""}, {"output.txt", "Impossible\nx\n"}, {"ans.txt", "Impossible\n"}},
        testFiles({"r.xml", "-appes"}), 4, seeFile)
        .withReport("r.xml", std::string(xmlHead) +
                                 "<result outcome = \"presentation-error\">Extra information in the output file</result>\n"),
    run("missing output file never opens the answer", {{"input.txt", ""}, {"ans.txt", "Impossible\n"}}, testFiles(), 4,
        "wrong output format File not found: \"output.txt\"\n")
        .withOpens({{"ans.txt", 0}, {"input.txt", 1}}),
    run("missing answer file fails at its first read", {{"input.txt", ""}, {"output.txt", "Impossible\n"}}, testFiles(),
        6, "FAIL Expected line (ans.txt)\n"),
    // Opening a folder works; reading it fails, which would pass for an empty file.
    run("answer path is a folder", {{"input.txt", ""}, {"output.txt", "p\n1 1\n"}, {"answers/keep", ""}},
        {"input.txt", "output.txt", "answers"}, 6, "FAIL Can not read the answer file (answers)\n"),
    // Only an output that is not there is the contestant's fault; one that is
    // there but cannot be opened or read is the system's.
    run("output path is a folder", {{"input.txt", ""}, {"out/keep", ""}, {"ans.txt", "p\n0\n"}},
        {"input.txt", "out", "ans.txt"}, 6, "FAIL Can not read the output file (out)\n"),
    run("output path is a folder where the first lines agree", {{"input.txt", ""}, {"out/keep", ""}, {"ans.txt", "\n0\n"}},
        {"input.txt", "out", "ans.txt"}, 6, "FAIL Can not read the output file (out)\n"),
    run("output that cannot be opened", {{"input.txt", ""}, {"ans.txt", "Impossible\n"}}, testFiles(), 6,
        "FAIL Can not open the output file (output.txt)\n")
        .withLink("output.txt", "output.txt"),
    run("output without read permission", {{"input.txt", ""}, {"output.txt", "Impossible\n"}, {"ans.txt", "Impossible\n"}},
        testFiles(), 6, "FAIL Can not open the output file (output.txt)\n")
        .withoutReadPermission("output.txt"),
    run("output through a link to nothing is missing", {{"input.txt", ""}, {"ans.txt", "Impossible\n"}}, testFiles(), 4,
        "wrong output format File not found: \"output.txt\"\n")
        .withLink("output.txt", "nowhere.txt"),
    // A read of it would never end.
    run("input file is never read", impossible, {"/dev/zero", "output.txt", "ans.txt"}, 0, "ok Impossible\n"),
    run("missing input file is never missed", {{"output.txt", "Impossible\n"}, {"ans.txt", "Impossible\n"}},
        testFiles(), 0, "ok Impossible\n")
        .withOpens({{"ans.txt", 1}, {"output.txt", 1}}),
    run("extra output after the answer",
        {{"input.txt", ""}, {"output.txt", "Impossible\n\n  x\n"}, {"ans.txt", "Impossible\n"}}, testFiles(), 4,
        "wrong output format Extra information in the output file\n"),
    run("byte 26 ends the output",
        {{"input.txt", ""}, {"output.txt", "Impossible\n \x1a" "x y z"}, {"ans.txt", "Impossible\n"}}, testFiles(), 0,
        "ok Impossible\n"),
    run("byte 255 ends the output",
        {{"input.txt", ""}, {"output.txt", "Impossible\n\t\xff" "x y z"}, {"ans.txt", "Impossible\n"}}, testFiles(), 0,
        "ok Impossible\n"),
    run("report folder missing", impossible, testFiles({"no-such-dir/report.txt"}), 6, seeFile),
    run("report path is a folder",
        {{"input.txt", ""}, {"output.txt", "Impossible\n"}, {"ans.txt", "Impossible\n"}, {"dir/keep", ""}},
        testFiles({"dir", "-appes"}), 6, seeFile),
    // The close fails once the first 10 bytes are written: the cut report is
    // removed, and no second attempt empties it to write "Can not wr".
    run("report close fails after one attempt", mismatch, testFiles({"report.txt"}), 6, seeFile)
        .withFileSizeLimit(10)
        .withNoReport("report.txt")
        .withOpens({{"report.txt", 1}})
        .leftOutOnWindows("a file size limit of POSIX, which Wine meets with a short write that it reports as whole"),
    // A message larger than the C stream's buffer is written at once: its failed
    // write must end the run as a fail all the same, with no cut report left.
    run("report write fails under a file size limit",
        {{"input.txt", ""}, {"output.txt", std::string(3 << 20, 'z') + "\n"}, {"ans.txt", "a\n0\n"}},
        testFiles({"report.txt"}), 6, seeFile)
        .withFileSizeLimit(1024)
        .withNoReport("report.txt")
        .withOpens({{"report.txt", 1}}),
    // A report over a file of the run is a usage fail, told on the console
    // before any file is opened.
    run("report file naming the answer", impossible, testFiles({"ans.txt"}), 6,
        "FAIL Two of the files named are one: the answer file \"ans.txt\" and the report file \"ans.txt\"\n")
        .withOpens({{"ans.txt", 0}, {"input.txt", 0}, {"output.txt", 0}})
        .leaving({}),
    run("xml report file naming the output", impossible, testFiles({"output.txt", "-appes"}), 6,
        "FAIL Two of the files named are one: the output file \"output.txt\" and the report file \"output.txt\"\n")
        .leaving({}),
    run("report file naming the input", impossible, testFiles({"input.txt"}), 6,
        "FAIL Two of the files named are one: the input file \"input.txt\" and the report file \"input.txt\"\n")
        .leaving({}),
    run("report file naming the answer by another path", impossible, testFiles({"./ans.txt"}), 6,
        "FAIL Two of the files named are one: the answer file \"ans.txt\" and the report file \"./ans.txt\"\n")
        .leaving({}),
    run("report file naming the answer through a link", impossible, testFiles({"link.txt"}), 6,
        "FAIL Two of the files named are one: the answer file \"ans.txt\" and the report file \"link.txt\"\n")
        .withLink("link.txt", "ans.txt")
        .leaving({})
        .leftOutOnWindows("a POSIX link: the Windows build compares full paths, as its C runtime has no inodes"),
    run("report file naming the answer through a hard link", impossible, testFiles({"hard.txt", "-APPES"}), 6,
        "FAIL Two of the files named are one: the answer file \"ans.txt\" and the report file \"hard.txt\"\n")
        .withHardLink("hard.txt", "ans.txt")
        .leaving({{"hard.txt", "Impossible\n"}})
        .leftOutOnWindows("a POSIX link: the Windows build compares full paths, as its C runtime has no inodes"),
    run("report file that does not exist yet is no other file",
        {{"output.txt", "Impossible\n"}, {"ans.txt", "Impossible\n"}}, testFiles({"report.txt"}), 0, seeFile)
        .withReport("report.txt", "Impossible"),
    run("quitf cut at two mebibytes",
        {{"input.txt", ""}, {"output.txt", std::string(3 << 20, 'z') + "\n"}, {"ans.txt", "a\n0\n"}}, testFiles(), 5,
        "wrong answer expected a, found " + std::string(2097151 - 18, 'z') + "\n"),
};

// Holds no state of its own, so a row depends on nothing that an earlier row did, and rows can be
// filtered or run in another order.
class CommandLine : public testing::TestWithParam<CheckerCase> {};

// The one body for every row: an expectation has to be written into the row itself, since nothing
// is added here. To cover a new behaviour, add a row, not a test.
TEST_P(CommandLine, RunEndsAsTheContractSays) { expectCheckerCase(GetParam()); }

// Turns each row into a separate test, so one failing row does not keep the rest from running.
// GoogleTest requires the names of the instances to be unique within the suite, so keep the
// descriptions of the rows distinct.
INSTANTIATE_TEST_SUITE_P(Rows, CommandLine, testing::ValuesIn(cases), ROW_NAMES);

}  // namespace
