/*
 * Turns the words of a call into what the validator judges with: registerAnswerCmd fills a
 * ValidationOptions, sets the output and picture paths on the contract and binds the global
 * streams ans and inf. One flag table serves both the help and the parsing, which tells flags
 * apart by the address of their row. A single answer file is bound and its options are returned to
 * the caller, while several names, a folder or --inputs go to validateAnswerList, which does not
 * return. Refusals end the run through the contract's badCall.
 */
#include "answer/answer_command_line.h"

#include "answer/answer_folders.h"
#include "answer/answer_list.h"
#include "harness/call_words.h"
#include "harness/files_apart.h"
#include "harness/globals.h"
#include "harness/help_and_version.h"
#include "platform/system_calls.h"

#include <cstring>
#include <string>
#include <vector>

// answerExits is constexpr, so the statuses copied here do not depend on the order in which
// globals are built.
AnswerContract answerContract(answerExits);

namespace {

// The references below pick rows by index, so a row put in anywhere but at the end shifts the
// flags after it.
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
    {"--inputs", "check each X.ans against the segments of X.in beside it"},
};
// These must be references and not copies: registerAnswerCmd compares word.flag with their
// addresses, and a copy would have an address that matches no row.
constexpr const FlagHelp& outputFlag = answerFlags[0];
constexpr const FlagHelp& segmentsFlag = answerFlags[1];
constexpr const FlagHelp& pictureFlag = answerFlags[2];
constexpr const FlagHelp& strictFlag = answerFlags[3];
constexpr const FlagHelp& layoutFlag = answerFlags[4];
constexpr const FlagHelp& inputsFlag = answerFlags[5];

// The statuses come from answerExits, so the help tells the same numbers the contract exits with.
constexpr ExitHelp answerExitRows[] = {
    {answerExits.valid, "valid answer"},
    {answerExits.invalid, "invalid answer (the report says why)"},
    {answerExits.badCall,
     "a bad call, a file that cannot be opened or read, or an output or\n"
     "picture that cannot be written (the reason on standard error; of\n"
      "many answers, one that cannot be read, the reason in its line)"},
};

// Each answer named, a folder as the answers under it; with --inputs each
// must be an X.ans, whose input is the X.in beside it.
std::vector<std::string> answersNamed(AnswerContract& contract, const std::vector<std::string>& names, bool inputs) {
    // Names keep the order of the call, and a folder's answers stand sorted at the folder's place.
    // Nothing removes duplicates: a file named twice is judged and counted twice.
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        if (!isFolder(name.c_str())) {
            // judgeListed cuts the last four characters off the path to find the input, so with
            // --inputs the name must end in .ans. Without it a file may have any name. Answers
            // found in a folder have passed namesAnswer already.
            if (inputs && !namesAnswer(name)) {
                contract.badCall("--inputs reads the input of X.ans from X.in beside it, and \"" + name +
                                 "\" is not named *.ans");
            }
            paths.push_back(name);
            continue;
        }
        const std::optional<std::vector<std::string>> found = answersUnder(name);
        // No answer is being judged yet, so listedPath is unset and badCall ends the whole run. It
        // does not return, which is why found can be dereferenced below.
        if (!found) contract.badCall("Can not read the folder \"" + name + "\"");
        if (found->empty()) contract.badCall("The folder \"" + name + "\" holds no answer named *.ans");
        paths.insert(paths.end(), found->begin(), found->end());
    }
    return paths;
}

// A bad call says what is wrong, then how the call goes.
[[noreturn]] void refuseCall(AnswerContract& contract, const std::string& wrong) {
    contract.badCall(wrong + "\n" + usageLine(answerHelp));
}

}  // namespace

// A const at namespace scope would be local to this file but for the extern declaration in the
// header.
const CommandHelp answerHelp = {
    "checker-answer",
    "ANSWER [--output OUT] [--segments FILE] [--picture PIC.svg] [--strict] [--layout]",
    "Proves a jury's answer file before the contest: reads it as checker reads\n"
    "it, decides the region of a point answer exactly, and finds a point that\n"
    "checker accepts. Prints a report of key: value lines on standard output.\n"
    "Given many answers, or folders (every *.ans under them), prints one line\n"
    "for each answer and a line of the counts.\n",
    answerFlags,
    nullptr,
    answerExitRows,
    "docs/answer-validator.md",
    "ANSWER|FOLDER... [--inputs] [--strict] [--layout]",
};

ValidationOptions registerAnswerCmd(AnswerContract& contract, int argc, char* argv[]) {
    answerHelpOrVersion(argc, argv, answerHelp);
    ValidationOptions options;
    std::vector<std::string> names;
    const char* segments = nullptr;
    // An empty path on the contract means that none was asked for, so the path alone cannot tell
    // `--output ""` from no --output. These marks keep the two apart for the checks after the
    // loop.
    bool outputSeen = false, pictureSeen = false, inputs = false;
    for (const CallWord& word : callWords(answerHelp, 1, argc, argv)) {
        const std::string arg = word.word;
        // This must come before the value is used: the paths are strings, which cannot be assigned
        // from null, and a null segments would read as a flag never given.
        if (word.flag != nullptr && takesValue(*word.flag) && word.value == nullptr) {
            refuseCall(contract, arg + " needs a value after it");
        }
        // Looks at the state left by earlier words, before the branches below change it. With
        // `--strict --strict` the first sets options.strict, and the second finds it true and is
        // refused.
        const bool seen = (word.flag == &outputFlag && outputSeen) || (word.flag == &pictureFlag && pictureSeen) ||
                          (word.flag == &segmentsFlag && segments != nullptr) ||
                          (word.flag == &strictFlag && options.strict) || (word.flag == &layoutFlag && options.layout) ||
                          (word.flag == &inputsFlag && inputs);
        if (seen) refuseCall(contract, arg + " given twice");
        if (word.flag == &outputFlag) {
            outputSeen = true;
            contract.outputPath = word.value;
        } else if (word.flag == &pictureFlag) {
            pictureSeen = true;
            contract.picturePath = word.value;
        } else if (word.flag == &segmentsFlag) {
            segments = word.value;
        } else if (word.flag == &strictFlag) {
            options.strict = true;
        } else if (word.flag == &layoutFlag) {
            options.layout = true;
        } else if (word.flag == &inputsFlag) {
            inputs = true;
        } else if (word.flag == nullptr && std::strncmp(word.word, "--", 2) != 0) {
            // Only two dashes mark an option here: a word such as "-x" is taken as the name of an
            // answer.
            names.push_back(word.word);
        } else {
            refuseCall(contract, "Unknown option: \"" + arg + "\"");
        }
    }
    // Missing names are looked for only after all words are read, so flags may stand before or
    // after the answer. From here on names[0] exists.
    if (names.empty()) refuseCall(contract, "No answer named");
    if (outputSeen && contract.outputPath.empty()) refuseCall(contract, "--output names no file");
    if (pictureSeen && contract.picturePath.empty()) refuseCall(contract, "--picture names no file");
    // A folder is judged as a list even when it holds one answer, and so is a single file with
    // --inputs.
    if (names.size() > 1 || inputs || isFolder(names[0].c_str())) {
        // For an answer of a list, conclude ends before it writes an output or a picture, so these
        // flags would be dropped without a word.
        if (outputSeen || pictureSeen || segments != nullptr) {
            contract.badCall("--output, --picture and --segments are for one answer, not for many or a folder");
        }
        validateAnswerList(contract, answersNamed(contract, names, inputs), inputs, options);
    }
    const char* answer = names[0].c_str();
    // Nothing is written over a file the validator reads, or over another it
    // writes; and the answer is not its own segments' file.
    const std::optional<std::string> twice =
        fileNamedTwice({}, {{"the answer", answer},
                            {"the segments' file", segments},
                            {"the output", outputSeen ? contract.outputPath.c_str() : nullptr},
                            {"the picture", pictureSeen ? contract.picturePath.c_str() : nullptr}});
    // Compared before any of the files is opened; conclude holds what it writes apart from the
    // open streams once more.
    if (twice) contract.badCall(*twice);
    ans.init(answer, modeAnswer);
    if (ans.file == nullptr) contract.badCall(std::string("Can not open the answer file \"") + answer + "\"");
    if (segments != nullptr) {
        // Ends the run itself when the file cannot be bound, so segmentsFile is set only once inf
        // is open.
        contract.bindSegmentsFile(segments, "the segments' file");
        options.segmentsFile = true;
    }
    return options;
}
