#include "verdict/bounded_text.h"

#include "verdict/result_codes.h"

std::string boundedVerdictLine(int result, const std::string& message, std::size_t limit, TextForm form) {
    return boundedText(consolePrefix(result) + message, limit - 1, form) + "\n";
}
