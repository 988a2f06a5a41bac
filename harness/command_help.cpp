#include "harness/command_help.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr char usagePrefix[] = "Usage: ";

// An exit status as the key of its row.
struct StatusKey {
    char text[12];
};

[[gnu::cold]] StatusKey statusKey(const CommandHelp& help, const ExitHelp& row) {
    StatusKey key;
    std::snprintf(key.text, sizeof key.text, "%d", exitStatus(help, row));
    return key;
}

// A row of two columns: the key, padded to the widest key (right-aligned, as
// numbers stand), two blanks, and the meaning, whose further lines stand
// under its first. Appends and plain loops only: checker-dmoj's single file,
// which DMOJ compiles for every submission, holds this, and string
// concatenations and <algorithm> would cost that compile more than the help
// is worth.
[[gnu::cold]] void appendRow(std::string& text, const char* key, std::size_t width, bool alignRight, const char* meaning) {
    const std::size_t padding = width - std::strlen(key);
    text.append(2, ' ');
    if (alignRight) text.append(padding, ' ');
    text.append(key);
    if (!alignRight) text.append(padding, ' ');
    text.append(2, ' ');
    for (const char* line = meaning;;) {
        const char* end = std::strchr(line, '\n');
        if (end == nullptr) {
            text.append(line);
            text.push_back('\n');
            return;
        }
        text.append(line, end + 1);
        text.append(2 + width + 2, ' ');
        line = end + 1;
    }
}

[[gnu::cold]] void appendUsage(std::string& text, const char* name, const char* arguments) {
    text.append(name);
    text.push_back(' ');
    text.append(arguments);
}

}  // namespace

int exitStatus(const CommandHelp& help, const ExitHelp& row) {
    return help.verdictStatus != nullptr ? help.verdictStatus(row.code) : row.code;
}

std::string usageLine(const CommandHelp& help) {
    std::string line = usagePrefix;
    appendUsage(line, help.name, help.arguments);
    if (help.otherArguments != nullptr) {
        line.push_back('\n');
        line.append(std::strlen(usagePrefix), ' ');
        appendUsage(line, help.name, help.otherArguments);
    }
    return line;
}

std::string helpText(const CommandHelp& help) {
    std::string text = usageLine(help);
    text.push_back('\n');
    text.append(std::strlen(usagePrefix), ' ');
    appendUsage(text, help.name, "--help | --version    (exit 0)\n\n");
    text.append(help.about);
    if (!help.flags.empty()) {
        std::size_t width = 0;
        for (const FlagHelp& row : help.flags) {
            if (std::strlen(row.flag) > width) width = std::strlen(row.flag);
        }
        text.append("\nFlags:\n");
        for (const FlagHelp& row : help.flags) appendRow(text, row.flag, width, false, row.meaning);
    }
    std::size_t width = 0;
    for (const ExitHelp& row : help.exits) {
        if (std::strlen(statusKey(help, row).text) > width) width = std::strlen(statusKey(help, row).text);
    }
    text.append("\nExit status:\n");
    for (const ExitHelp& row : help.exits) appendRow(text, statusKey(help, row).text, width, true, row.meaning);
    text.append("\nRead ");
    text.append(help.docs);
    text.append(".\n");
    return text;
}
