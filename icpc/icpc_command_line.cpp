#include "icpc/icpc_contract.h"

#include "harness/bind_files.h"
#include "stream/system_calls.h"
#include "verdict/verdict.h"

#include <cstring>

namespace {

constexpr char usage[] = "Usage: checker-icpc input_file answer_file feedback_dir [flags...] < team_output";

// The first lines are compared byte for byte already, so both flags that such
// systems pass for an exact comparison change nothing.
bool isKnownFlag(const char* flag) {
    return std::strcmp(flag, "case_sensitive") == 0 || std::strcmp(flag, "space_change_sensitive") == 0;
}

}  // namespace

void registerIcpcCmd(int argc, char* argv[]) {
    if (argc < 4) quit(resultFail, usage);
    if (!isFolder(argv[3])) quit(resultFail, std::string("Feedback folder not found: \"") + argv[3] + "\"");
    icpcContract.useFeedbackFolder(argv[3]);
    for (int i = 4; i < argc; ++i) {
        // DOMjudge splits its flag string at every blank, so two blanks in a row
        // or one at the end give an empty flag; refusing it would switch the
        // validator off for the whole problem.
        if (argv[i][0] == '\0') continue;
        if (!isKnownFlag(argv[i])) quit(resultFail, std::string("Unknown flag: \"") + argv[i] + "\"");
    }
    // With descriptor 0 closed, the next file opened would take its place and
    // be judged as the team's output.
    if (!standardInputIsOpen()) quit(resultFail, "Standard input, the team's output, is closed");

    bindFiles(argv[1], nullptr, argv[2]);
}
