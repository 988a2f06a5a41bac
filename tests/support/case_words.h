// The words of a case file: names and bytes written as plain ASCII, so that a
// jury can read and write any bytes without C++.
//
// A word is either bare (printable ASCII without blanks or quotes, taken as
// it stands) or one or more quoted pieces joined by "+", each of which may be
// repeated: "wrong answer expected a, found "+"z"*2097133+"\n". Inside the
// quotes \\, \", \n, \r, \t and \xHH stand for their bytes.
#pragma once

#include <optional>
#include <string>
#include <vector>

/// The word of a line that starts at `at`, with `at` moved past it; nullopt,
/// with `error` set, when it is not well-formed.
std::optional<std::string> readWord(const std::string& line, std::size_t& at, std::string& error);

/// Every word of a line; nullopt, with `error` set, at the first one not well-formed.
std::optional<std::vector<std::string>> splitWords(const std::string& line, std::string& error);

/// The bytes as one word: bare where they can be, quoted otherwise, with long
/// repeats written once and counted.
std::string wordOf(const std::string& bytes);
