/*
 * Joins prefix and message before cutting, so both count towards the limit.
 */
#include "verdict/bounded_text.h"

#include "verdict/result_codes.h"

std::string boundedLine(const std::string& key, const std::string& text, std::size_t limit, TextForm form) {
    // One byte is reserved for the line feed, so limit must be at least 1.
    return boundedText(key + text, limit - 1, form) + "\n";
}

std::string boundedVerdictLine(int result, const std::string& message, std::size_t limit, TextForm form) {
    return boundedLine(consolePrefix(result), message, limit, form);
}
