#include "tests/support/executable_calls.h"

#include "tests/support/help_golden.h"

#include <algorithm>
#include <cctype>
#include <sstream>

std::vector<std::string> executableNames() {
    std::vector<std::string> names;
    std::istringstream listed(CHECKER_EXECUTABLE_NAMES);
    for (std::string name; listed >> name;) names.push_back(name);
    return names;
}

namespace {

// The file a word of a usage line stands for, by the words the helps use for
// it ("answer_file", "correct_output", "<output-file>", "team_output"...).
std::string fileOf(std::string word) {
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto has = [&word](const char* part) { return word.find(part) != std::string::npos; };
    if (has("svg")) return "picture.svg";
    if (has("feedback")) return "fb";
    if (has("answer") || has("correct")) return "ans.txt";
    if (has("input")) return "input.txt";
    if (has("output")) return "output.txt";
    return "";
}

// The words of the usage after the executable's name: its first line, or
// for checker the line under "Program must be run with the following arguments".
std::string usageWords(const std::string& executable) {
    const std::string usage = goldenUsage(executable);
    const std::string head = "Usage: " + executable + " ";
    if (usage.compare(0, head.size(), head) == 0) return usage.substr(head.size(), usage.find('\n') - head.size());
    return usage.substr(usage.find(':') + 1);
}

}  // namespace

std::optional<JudgingCall> judgingCall(const std::string& executable) {
    std::istringstream words(usageWords(executable));
    JudgingCall call;
    bool input = false, output = false, answer = false;
    int optional = 0;  // the depth of brackets: what is optional is left out
    for (std::string word; words >> word;) {
        const int opened = static_cast<int>(std::count(word.begin(), word.end(), '['));
        const int closed = static_cast<int>(std::count(word.begin(), word.end(), ']'));
        const bool inBrackets = optional > 0 || opened > 0;
        optional += opened - closed;
        if (inBrackets) continue;
        bool onStandardInput = false;
        if (word == "<") {
            if (!(words >> word)) return std::nullopt;
            onStandardInput = true;
        }
        const std::string file = fileOf(word);
        if (file.empty()) return std::nullopt;
        input |= file == "input.txt";
        output |= file == "output.txt";
        answer |= file == "ans.txt";
        if (!onStandardInput) {
            call.args.push_back(file);
        } else if (file == "output.txt") {
            call.outputOnStandardInput = true;
        } else {
            return std::nullopt;
        }
    }
    if (!input || !output || !answer) return std::nullopt;
    return call;
}
