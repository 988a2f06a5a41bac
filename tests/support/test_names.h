// Turns a row's description into a name that a parametrized test accepts.
#pragma once

#include <cctype>
#include <ostream>
#include <string>

inline std::string identifier(const std::string& what) {
    std::string name;
    for (char c : what) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

#define ROW_NAMES [](const auto& info) { return identifier(info.param.what); }

// Shows a row by its description, not its bytes, in test names and failures.
#define PRINTS_AS_WHAT(Row) \
    [[maybe_unused]] void PrintTo(const Row& row, std::ostream* out) { *out << row.what; }
