#include "verdict/bounded_text.h"

#include "verdict/result_codes.h"

#include <cassert>

// Only the start of the text that the cut can reach is joined to the key: a
// message can quote 16 MiB of a token, and the line is cut to `limit`. Every
// character or escape weighs at least the bytes it takes, so the cut never
// looks past `limit` bytes of the joined text, which is all it needs to hold.
std::string boundedLine(const std::string& key, const std::string& text, std::size_t limit, TextForm form) {
    std::string start = key;
    start.append(text, 0, limit);
    assert(start.size() >= limit || start.size() == key.size() + text.size());
    return boundedText(start, key.size() + text.size(), limit - 1, form) + "\n";
}

std::string boundedVerdictLine(int result, const std::string& message, std::size_t limit, TextForm form) {
    return boundedLine(consolePrefix(result), message, limit, form);
}
