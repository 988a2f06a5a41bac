#include "harness/command_help.h"

#include <cstring>

namespace {

constexpr char usagePrefix[] = "Usage: ";

// Rows of two columns: the key, padded to the widest key (right-aligned, as
// numbers stand), two blanks, and the meaning, whose further lines stand
// under its first. The widest key is found by hand: checker-dmoj's single
// file, which DMOJ compiles for every submission, goes without <algorithm>.
template <class Row, class KeyOf>
std::string columns(const HelpRows<Row>& rows, KeyOf keyOf, bool alignRight) {
    std::size_t width = 0;
    for (const Row& row : rows) {
        if (keyOf(row).size() > width) width = keyOf(row).size();
    }
    const std::string indent(2 + width + 2, ' ');
    std::string text;
    for (const Row& row : rows) {
        const std::string key = keyOf(row);
        const std::string padding(width - key.size(), ' ');
        text += "  " + (alignRight ? padding + key : key + padding) + "  ";
        for (const char* line = row.meaning;; text += indent) {
            const char* end = std::strchr(line, '\n');
            if (end == nullptr) {
                text += std::string(line) + "\n";
                break;
            }
            text.append(line, end + 1);
            line = end + 1;
        }
    }
    return text;
}

}  // namespace

int exitStatus(const CommandHelp& help, const ExitHelp& row) {
    return help.verdictStatus != nullptr ? help.verdictStatus(row.code) : row.code;
}

std::string usageLine(const CommandHelp& help) {
    std::string line = std::string(usagePrefix) + help.name + " " + help.arguments;
    if (help.otherArguments != nullptr) {
        line += "\n" + std::string(std::strlen(usagePrefix), ' ') + help.name + " " + help.otherArguments;
    }
    return line;
}

std::string helpText(const CommandHelp& help) {
    std::string text = usageLine(help) + "\n";
    text += std::string(std::strlen(usagePrefix), ' ') + help.name + " --help | --version    (exit 0)\n";
    text += "\n" + std::string(help.about);
    if (!help.flags.empty()) {
        text += "\nFlags:\n";
        text += columns(help.flags, [](const FlagHelp& row) { return std::string(row.flag); }, false);
    }
    text += "\nExit status:\n";
    text += columns(help.exits, [&](const ExitHelp& row) { return std::to_string(exitStatus(help, row)); }, true);
    text += "\nRead " + std::string(help.docs) + ".\n";
    return text;
}
