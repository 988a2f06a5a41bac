#include "verdict/bounded_text.h"

#include "verdict/result_codes.h"

std::string boundedLine(const std::string& text, std::size_t limit) {
    std::string line = text.size() + 1 > limit ? text.substr(0, limit - 1) : text;
    return line + "\n";
}

std::string boundedVerdictLine(int result, const std::string& message, std::size_t limit) {
    return boundedLine(consolePrefix(result) + message, limit);
}
