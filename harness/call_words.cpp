#include "harness/call_words.h"

#include <cassert>
#include <cstring>

namespace {

// The end of a row's flag name: a blank before the value's word, or just
// past the '=' that the value follows in the same word.
std::size_t nameLength(const char* flag, bool& valueInWord) {
    const char* equals = std::strchr(flag, '=');
    const char* blank = std::strchr(flag, ' ');
    valueInWord = equals != nullptr && (blank == nullptr || equals < blank);
    if (valueInWord) return static_cast<std::size_t>(equals + 1 - flag);
    return blank != nullptr ? static_cast<std::size_t>(blank - flag) : std::strlen(flag);
}

}  // namespace

bool takesValue(const FlagHelp& flag) {
    bool valueInWord = false;
    return nameLength(flag.flag, valueInWord) != std::strlen(flag.flag);
}

std::vector<CallWord> callWords(const CommandHelp& help, int first, int argc, char* argv[]) {
    std::vector<CallWord> words;
    for (int i = first; i < argc; ++i) {
        CallWord read = {argv[i], nullptr, nullptr};
        for (const FlagHelp& row : help.flags) {
            bool valueInWord = false;
            const std::size_t length = nameLength(row.flag, valueInWord);
            // A name is never empty: an empty word is no flag.
            assert(length > 0);
            if (std::strncmp(argv[i], row.flag, length) != 0) continue;
            if (valueInWord) {
                read = {argv[i], &row, argv[i] + length};
            } else if (argv[i][length] == '\0') {
                const bool valueFollows = length != std::strlen(row.flag) && i + 1 < argc;
                read = {argv[i], &row, valueFollows ? argv[++i] : nullptr};
            } else {
                continue;
            }
            break;
        }
        words.push_back(read);
    }
    return words;
}
