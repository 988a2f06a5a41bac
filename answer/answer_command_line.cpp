#include "answer/answer_command_line.h"

#include "harness/globals.h"

#include <cstring>
#include <string>

AnswerContract answerContract({0, 1, 2});

namespace {

constexpr char answerUsage[] =
    "Usage: checker-answer ANSWER [--output OUT] [--segments FILE] [--picture PIC.svg] [--strict] [--layout]";

}  // namespace

ValidationOptions registerAnswerCmd(AnswerContract& contract, int argc, char* argv[]) {
    ValidationOptions options;
    const char* answer = nullptr;
    const char* segments = nullptr;
    bool outputSeen = false, pictureSeen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool takesValue = arg == "--output" || arg == "--segments" || arg == "--picture";
        if (takesValue && i + 1 == argc) contract.badCall(answerUsage);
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
            contract.badCall(answerUsage);
        }
    }
    if (answer == nullptr || (outputSeen && contract.outputPath.empty()) ||
        (pictureSeen && contract.picturePath.empty())) {
        contract.badCall(answerUsage);
    }
    ans.init(answer, modeAnswer);
    if (ans.file == nullptr) contract.badCall(std::string("Can not open the answer file \"") + answer + "\"");
    if (segments != nullptr) {
        inf.init(segments, modeInput);
        if (inf.file == nullptr) contract.badCall(std::string("Can not open the segments' file \"") + segments + "\"");
        options.segmentsFile = true;
    }
    return options;
}
