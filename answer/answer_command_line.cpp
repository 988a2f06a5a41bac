#include "answer/answer_command_line.h"

#include "harness/files_apart.h"
#include "harness/globals.h"
#include "harness/help_and_version.h"

#include <string>

AnswerContract answerContract(answerExits);

namespace {

constexpr FlagHelp answerFlags[] = {
    {"--output OUT", "write the output that checker accepts for this answer"},
    {"--segments FILE",
     "the segments (a count and 4*m integers) that an\n"
     "Impossible answer is checked against, and that a\n"
     "point answer must repeat"},
    {"--picture PIC.svg", "draw the picture of a verdict on the witness"},
    {"--strict", "a region without area makes the answer invalid"},
    {"--layout",
     "hold the answer to the canonical layout of BAPCtools'\n"
     "validators (single spaces, one line feed a line)"},
};

constexpr ExitHelp answerExitRows[] = {
    {answerExits.valid, "valid answer"},
    {answerExits.invalid, "invalid answer (the report says why)"},
    {answerExits.badCall,
     "a bad call, a file that cannot be opened or read, or an output or\n"
     "picture that cannot be written (the reason on standard error)"},
};

}  // namespace

const CommandHelp answerHelp = {
    "checker-answer",
    "ANSWER [--output OUT] [--segments FILE] [--picture PIC.svg] [--strict] [--layout]",
    "Proves a jury's answer file before the contest: reads it as checker reads\n"
    "it, decides the region of a point answer exactly, and finds a point that\n"
    "checker accepts. Prints a report of key: value lines on standard output.\n",
    answerFlags,
    nullptr,
    answerExitRows,
    "docs/answer-validator.md",
};

ValidationOptions registerAnswerCmd(AnswerContract& contract, int argc, char* argv[]) {
    answerHelpOrVersion(argc, argv, answerHelp);
    ValidationOptions options;
    const char* answer = nullptr;
    const char* segments = nullptr;
    bool outputSeen = false, pictureSeen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool takesValue = arg == "--output" || arg == "--segments" || arg == "--picture";
        if (takesValue && i + 1 == argc) contract.badCall(usageLine(answerHelp));
        if (arg == "--output" && !outputSeen) {
            outputSeen = true;
            contract.outputPath = argv[++i];
        } else if (arg == "--picture" && !pictureSeen) {
            pictureSeen = true;
            contract.picturePath = argv[++i];
        } else if (arg == "--segments" && segments == nullptr) {
            segments = argv[++i];
        } else if (arg == "--strict" && !options.strict) {
            options.strict = true;
        } else if (arg == "--layout" && !options.layout) {
            options.layout = true;
        } else if (arg.compare(0, 2, "--") != 0 && answer == nullptr) {
            answer = argv[i];
        } else {
            contract.badCall(usageLine(answerHelp));
        }
    }
    if (answer == nullptr || (outputSeen && contract.outputPath.empty()) ||
        (pictureSeen && contract.picturePath.empty())) {
        contract.badCall(usageLine(answerHelp));
    }
    // Nothing is written over a file the validator reads, or over another it
    // writes; and the answer is not its own segments' file.
    const std::optional<std::string> twice =
        fileNamedTwice({}, {{"the answer", answer},
                            {"the segments' file", segments},
                            {"the output", outputSeen ? contract.outputPath.c_str() : nullptr},
                            {"the picture", pictureSeen ? contract.picturePath.c_str() : nullptr}});
    if (twice) contract.badCall(*twice);
    contract.outputChecked = true;
    ans.init(answer, modeAnswer);
    if (ans.file == nullptr) contract.badCall(std::string("Can not open the answer file \"") + answer + "\"");
    if (segments != nullptr) {
        inf.init(segments, modeInput);
        if (inf.file == nullptr) contract.badCall(std::string("Can not open the segments' file \"") + segments + "\"");
        options.segmentsFile = true;
    }
    return options;
}
