#include "answer_icpc/answer_icpc_contract.h"

#include "harness/globals.h"
#include "harness/help_and_version.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>

AnswerContract answerIcpcContract({answerIcpcValid, answerIcpcInvalid, answerIcpcBadCall});

namespace {

constexpr char answerIcpcHelp[] =
    "Usage: checker-answer-icpc input_file [segments_in_input] < answer_file\n"
    "       checker-answer-icpc --help | --version    (exit 0)\n"
    "\n"
    "BAPCtools' answer validator: proves the jury's answer, read from standard\n"
    "input, as checker-answer does, and prints its report on standard output.\n"
    "\n"
    "Flags: segments_in_input says that input_file holds a count and 4*m\n"
    "integers, the segments an Impossible answer is checked against and a point\n"
    "answer must repeat; without it input_file is not read.\n"
    "\n"
    "Exit status:\n"
    "  42  valid answer\n"
    "  43  invalid answer (the report says why)\n"
    "   1  a bad call, an unknown flag, a closed standard input or a malformed\n"
    "      input file (the reason on standard error)\n"
    "\n"
    "Read docs/answer-validator.md, section \"The answer-validator form\".\n";

}  // namespace

ValidationOptions registerAnswerIcpcCmd(AnswerContract& contract, int argc, char* argv[]) {
    answerHelpOrVersion(argc, argv, "checker-answer-icpc", answerIcpcHelp);
    if (argc < 2) contract.badCall("Usage: checker-answer-icpc input_file [segments_in_input] < answer_file");
    ValidationOptions options;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "segments_in_input") != 0) {
            contract.badCall(std::string("Unknown flag: \"") + argv[i] + "\"");
        }
        options.segmentsFile = true;
    }
    // With descriptor 0 closed, the next file opened would take its place and
    // be judged as the answer.
    if (fcntl(0, F_GETFD) == -1) contract.badCall("Standard input, the answer, is closed");
    inf.init(argv[1], modeInput);
    if (options.segmentsFile && inf.file == nullptr) {
        contract.badCall(std::string("Can not open the input file \"") + argv[1] + "\"");
    }
    ans.attach(stdin, "standard input", modeAnswer);
    return options;
}
