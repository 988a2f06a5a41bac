#include "answer_icpc/answer_icpc_contract.h"

#include "answer/unrepeated_bytes.h"
#include "checker/impossible_word.h"
#include "harness/call_words.h"
#include "harness/globals.h"
#include "harness/help_and_version.h"
#include "platform/system_calls.h"

#include <cstdio>
#include <string>

AnswerContract answerIcpcContract({answerIcpcValid, answerIcpcInvalid, answerIcpcBadCall});

namespace {

constexpr FlagHelp answerIcpcFlags[] = {
    {"segments_in_input",
     "input_file holds a count and 4*m integers, the segments\n"
     "an Impossible answer is checked against and a point\n"
     "answer must repeat; without it input_file is not read"},
    {"point_line=TEXT",
     "names a point answer's first line: any other first line\n"
     "than TEXT or Impossible is refused"},
    {"loose_layout", "reads the answer exactly as checker does instead"},
};

constexpr ExitHelp answerIcpcExits[] = {
    {answerIcpcValid, "valid answer"},
    {answerIcpcInvalid, "invalid answer (the report says why)"},
    {answerIcpcBadCall,
     "a bad call, an unknown flag, a closed standard input or a malformed\n"
     "input file (the reason on standard error)"},
};

// BAPCtools passes each word of answer_validator_args as it stands, so
// point_line's text is the rest of its word.
constexpr const FlagHelp& segmentsInInputFlag = answerIcpcFlags[0];
constexpr const FlagHelp& pointLineFlag = answerIcpcFlags[1];
constexpr const FlagHelp& looseLayoutFlag = answerIcpcFlags[2];

}  // namespace

const CommandHelp answerIcpcHelp = {
    "checker-answer-icpc",
    "input_file [segments_in_input] [point_line=TEXT] [loose_layout] < answer_file",
    "BAPCtools' answer validator: proves the jury's answer, read from standard\n"
    "input, as checker-answer does, and prints its report on standard output.\n"
    "The answer must have the canonical layout (single spaces, one line feed\n"
    "ending every line, nothing after the last) unless loose_layout is given.\n",
    answerIcpcFlags,
    nullptr,
    answerIcpcExits,
    "docs/answer-validator.md, section \"The answer-validator form\"",
};

ValidationOptions registerAnswerIcpcCmd(AnswerContract& contract, int argc, char* argv[]) {
    answerHelpOrVersion(argc, argv, answerIcpcHelp);
    if (argc < 2) contract.badCall("No input_file named\n" + usageLine(answerIcpcHelp));
    ValidationOptions options;
    // ICPC-style validators hold an answer to one canonical form by default.
    options.layout = true;
    for (const CallWord& word : callWords(answerIcpcHelp, 2, argc, argv)) {
        if (word.flag == &segmentsInInputFlag) {
            options.segmentsFile = true;
        } else if (word.flag == &looseLayoutFlag) {
            options.layout = false;
        } else if (word.flag == &pointLineFlag) {
            if (options.pointLine) contract.badCall("The flag point_line= is given twice");
            if (*word.value == '\0') {
                contract.badCall("The flag point_line= needs the point answer's first line after the \"=\"");
            }
            options.pointLine = word.value;
            // Impossible is the answer without a point: named as a point
            // answer's first line, it would let no point answer pass.
            if (*options.pointLine == impossibleWord) {
                contract.badCall("The flag point_line= names a point answer's first line, which can not be Impossible");
            }
            // Such a flag comes only from a call by hand, as BAPCtools splits
            // its arguments at blanks; it would hold every answer to a line
            // that no program's output repeats.
            if (const std::optional<UnrepeatedBytes> unrepeated = findUnrepeatedBytes(*options.pointLine, true)) {
                contract.badCall("The flag point_line= names a first line that " + unrepeated->what + " (byte " +
                                 std::to_string(unrepeated->byte) + "), which no contestant's output repeats");
            }
        } else {
            contract.badCall(std::string("Unknown flag: \"") + word.word + "\"");
        }
    }
    // With descriptor 0 closed, the next file opened would take its place and
    // be judged as the answer.
    if (!standardInputIsOpen()) contract.badCall("Standard input, the answer, is closed");
    if (options.segmentsFile) contract.bindSegmentsFile(argv[1], "the input file");
    else inf.init(argv[1], modeInput);
    ans.attach(stdin, "standard input", modeAnswer);
    return options;
}
