#include "console/command_line.h"

#include "console/help_text.h"
#include "console/report_settings.h"
#include "console/usage_text.h"
#include "harness/bind_files.h"
#include "harness/files_apart.h"
#include "harness/standard_output.h"
#include "verdict/verdict.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr char helpHint[] = "\nUse \"--help\" to get help information";

}  // namespace

void registerKorvaneCmd(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        printHelp();
        exitClosingOutput(0, 0, standardOutputLost);
    }
    if (argc < 4 || argc > 6) quit(resultFail, std::string(usageHead) + checkerHelp.arguments + helpHint);

    resultName = "";
    appesMode = false;
    if (argc == 6 && std::strcmp(argv[5], "-APPES") != 0 && std::strcmp(argv[5], "-appes") != 0) {
        quit(resultFail, std::string(usageHead) + checkerHelp.arguments);
    }
    // A report over a file of the run would destroy the jury's answer or the
    // output judged: a usage fail, told on the console while no report is named.
    const char* report = argc >= 5 && argv[4][0] != '\0' ? argv[4] : nullptr;
    if (const auto twice = writtenOverJudgedFile(argv[1], argv[2], argv[3], {{"the report file", report}})) {
        quit(resultFail, *twice);
    }
    if (argc >= 5) resultName = argv[4];
    appesMode = argc == 6;

    bindFiles(argv[1], argv[2], argv[3]);
}
