#include "icpc/icpc_contract.h"

#include "harness/bind_files.h"
#include "harness/call_words.h"
#include "harness/files_apart.h"
#include "harness/help_and_version.h"
#include "icpc/icpc_status.h"
#include "platform/system_calls.h"
#include "verdict/result_codes.h"
#include "verdict/verdict.h"

#include <iterator>

namespace {

// The first lines are compared byte for byte already, so both flags that such
// systems pass for an exact comparison change nothing.
constexpr FlagHelp icpcFlags[] = {
    {"case_sensitive", "changes nothing: the first lines are compared\nbyte for byte already"},
    {"space_change_sensitive", "changes nothing, for the same reason"},
};

constexpr ExitHelp icpcExits[] = {
    {resultOk, "accepted"},
    {resultWrongAnswer, "wrong answer (a presentation error too)"},
    {resultFail, "judge error: the jury's files or the call are at fault"},
};

// The run writes or removes each feedback file, so none may be the input or
// the answer. Checked while no folder is in use: the judge error then goes to
// standard error, not into a file of the folder that may be one of them.
void refuseFeedbackOverJudgedFiles(const char* input, const char* answer, const std::string& folder) {
    const std::string message = pathInFolder(folder, feedbackFileNames[0]);
    const std::string image = pathInFolder(folder, feedbackFileNames[1]);
    const std::string error = pathInFolder(folder, feedbackFileNames[2]);
    static_assert(std::size(feedbackFileNames) == 3, "each feedback file is held apart from the files judged");
    const std::optional<std::string> twice =
        writtenOverJudgedFile(input, nullptr, answer,
                              {{"the feedback file", message.c_str()},
                               {"the feedback file", image.c_str()},
                               {"the feedback file", error.c_str()}});
    if (twice) quit(resultFail, *twice);
}

}  // namespace

const CommandHelp icpcHelp = {
    "checker-icpc",
    "input_file answer_file feedback_dir [flags...] < team_output",
    "The output validator of ICPC-style judging systems (DOMjudge, Kattis,\n"
    "BAPCtools, problemtools). Judges the team's output, read from standard\n"
    "input, against the answer file, and writes judgemessage.txt and, for a\n"
    "judged point, judgeimage.svg into feedback_dir, which must exist; a judge\n"
    "error goes into feedback_dir/judgeerror.txt. The input file is not read.\n"
    "Empty flags are ignored; a flag not listed below is a judge error.\n",
    icpcFlags,
    [](int result) { return icpcStatuses.of(result); },
    icpcExits,
    "docs/judging-systems.md, section \"ICPC-style systems\"",
};

void registerIcpcCmd(int argc, char* argv[]) {
    answerHelpOrVersion(argc, argv, icpcHelp);
    if (argc < 4) quit(resultFail, usageLine(icpcHelp));
    if (!isFolder(argv[3])) quit(resultFail, std::string("Feedback folder not found: \"") + argv[3] + "\"");
    refuseFeedbackOverJudgedFiles(argv[1], argv[2], argv[3]);
    icpcContract.useFeedbackFolder(argv[3]);
    // A flag is known exactly when the help lists it.
    for (const CallWord& word : callWords(icpcHelp, 4, argc, argv)) {
        // DOMjudge splits its flag string at every blank, so two blanks in a row
        // or one at the end give an empty flag; refusing it would switch the
        // validator off for the whole problem.
        if (word.word[0] == '\0') continue;
        if (word.flag == nullptr) quit(resultFail, std::string("Unknown flag: \"") + word.word + "\"");
    }
    // With descriptor 0 closed, the next file opened would take its place and
    // be judged as the team's output.
    if (!standardInputIsOpen()) quit(resultFail, "Standard input, the team's output, is closed");

    bindFiles(argv[1], nullptr, argv[2]);
}
