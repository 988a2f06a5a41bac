#include "answer_icpc/answer_icpc_contract.h"

#include "harness/globals.h"
#include "stream/system_calls.h"

#include <cstdio>
#include <cstring>
#include <string>

AnswerContract answerIcpcContract({answerIcpcValid, answerIcpcInvalid, answerIcpcBadCall});

ValidationOptions registerAnswerIcpcCmd(AnswerContract& contract, int argc, char* argv[]) {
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
    if (!standardInputIsOpen()) contract.badCall("Standard input, the answer, is closed");
    inf.init(argv[1], modeInput);
    if (options.segmentsFile && inf.file == nullptr) {
        contract.badCall(std::string("Can not open the input file \"") + argv[1] + "\"");
    }
    ans.attach(stdin, "standard input", modeAnswer);
    return options;
}
