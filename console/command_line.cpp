#include "console/command_line.h"

#include "console/help_text.h"
#include "console/report_settings.h"
#include "console/usage_text.h"
#include "harness/bind_files.h"
#include "verdict/verdict.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr char helpHint[] = "\nUse \"--help\" to get help information";

}  // namespace

void registerKorvaneCmd(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        printHelp();
        std::exit(0);
    }
    if (argc < 4 || argc > 6) quit(resultFail, std::string(usageHead) + usagePattern + helpHint);

    resultName = "";
    appesMode = false;
    if (argc == 5) {
        resultName = argv[4];
    } else if (argc == 6) {
        if (std::strcmp(argv[5], "-APPES") != 0 && std::strcmp(argv[5], "-appes") != 0) {
            quit(resultFail, std::string(usageHead) + usagePattern);
        }
        resultName = argv[4];
        appesMode = true;
    }

    bindFiles(argv[1], argv[2], argv[3]);
}
