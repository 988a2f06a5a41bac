// The words of a call read by the flags of its help table, each row in the
// form it shows: "--strict" alone, "--output OUT" with the next word as its
// value, "point_line=TEXT" with the rest of the word. The table that prints a
// flag is the one that parses it, so that no flag can be shown one way and
// read another.
#pragma once

#include "harness/command_help.h"

#include <vector>

/// One word of a call, or a flag and its value.
struct CallWord {
    const char* word;  // as the call gives it
    /// The row of the table's flags the word is, or null for an operand.
    const FlagHelp* flag;
    /// The flag's value; null for a flag that takes none, or whose value the
    /// call lacks (a "NAME VALUE" flag that is the call's last word).
    const char* value;
};

/// The words argv[first..argc) in order, a flag's value word taken with it.
std::vector<CallWord> callWords(const CommandHelp& help, int first, int argc, char* argv[]);

/// Whether the row's flag is shown with a value, "NAME VALUE" or "NAME=VALUE".
bool takesValue(const FlagHelp& flag);
