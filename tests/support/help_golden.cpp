#include "tests/support/help_golden.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::string goldenHelp(const std::string& executable) {
    const std::string path = std::string(HELP_GOLDEN_DIR) + "/" + executable + ".txt";
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("no golden help text " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string goldenUsage(const std::string& executable) {
    const std::string help = goldenHelp(executable);
    // The usage lines are those above the one of --help and --version.
    if (executable != "checker") return help.substr(0, help.find("\n", help.find(" --help | --version") - executable.size() - 8));
    // checker's help ends with the usage head, the pattern indented by four
    // blanks and an empty line; its bad call writes the two on one line.
    const std::size_t patternEnd = help.size() - 2;
    const std::size_t patternStart = help.rfind('\n', patternEnd - 1) + 1;
    const std::size_t headStart = help.rfind('\n', patternStart - 2) + 1;
    return help.substr(headStart, patternStart - 1 - headStart) + help.substr(patternStart + 4, patternEnd - patternStart - 4);
}
