/*
 * Judges answers one after another through one shared contract, then prints the counts and exits.
 * For each path judgedStatus resets the contract and starts the judgement, whose end comes back as
 * a thrown AnswerEnded carrying the status to count. startListed must come first, since the
 * listedPath it sets makes the contract throw where it would otherwise end the process.
 */
#include "answer/answer_list.h"

#include "answer/answer_folders.h"
#include "harness/globals.h"
#include "verdict/contract_run.h"

#include <new>

namespace {

// Binds the answer (and its input) and judges it; ends by AnswerEnded.
[[noreturn]] void judgeListed(AnswerContract& contract, const std::string& path, bool inputs,
                              ValidationOptions options) {
    ans.init(path, modeAnswer);
    if (ans.file == nullptr) contract.badCall("Can not open the answer file \"" + path + "\"");
    if (inputs) {
        // sizeof counts the closing zero byte, hence the - 1: "a/1.ans" loses four characters and
        // becomes "a/1.in".
        const std::string input = path.substr(0, path.size() - (sizeof answerExtension - 1)) + ".in";
        contract.bindSegmentsFile(input, "the input file");
        // options is a copy, so this holds for the one answer only.
        options.segmentsFile = true;
    }
    validateAnswer(contract, options);
}

int judgedStatus(AnswerContract& contract, const std::string& path, bool inputs, const ValidationOptions& options) {
    contract.startListed(path);
    try {
        // Two try blocks are needed: badCall throws AnswerEnded from inside the handler, and a
        // handler beside it on the same try would not catch that.
        try {
            judgeListed(contract, path, inputs, options);
        } catch (const std::bad_alloc&) {
            contract.badCall(notEnoughMemory);
        }
    } catch (const AnswerEnded& ended) {
        return ended.status;
    }
}

}  // namespace

void validateAnswerList(AnswerContract& contract, const std::vector<std::string>& paths, bool inputs,
                        const ValidationOptions& options) {
    const AnswerExits& exits = contract.exits();
    std::size_t valid = 0, invalid = 0, unreadable = 0;
    for (const std::string& path : paths) {
        const int status = judgedStatus(contract, path, inputs, options);
        // Each comparison adds 0 or 1, so the three statuses must differ for an answer to be
        // counted once.
        valid += status == exits.valid;
        invalid += status == exits.invalid;
        unreadable += status == exits.badCall;
    }
    contract.listedPath.reset();
    const std::string counts = std::to_string(paths.size()) + (paths.size() == 1 ? " answer: " : " answers: ") +
                               std::to_string(valid) + " valid, " + std::to_string(invalid) + " invalid, " +
                               std::to_string(unreadable) + " unreadable\n";
    contract.print(counts);
    // Unreadable outranks invalid: 3 valid, 1 invalid and 1 unreadable exit with 2.
    contract.endRun(unreadable != 0 ? exits.badCall : invalid != 0 ? exits.invalid : exits.valid);
}
