// The byte classes that every reader of a stream agrees on. Only these four
// bytes are blanks: vertical tab, form feed and the zero byte are data.
#pragma once

#include <cstddef>
#include <cstdio>

namespace byte_classes {

constexpr int lineFeed = 10;
constexpr int carriageReturn = 13;
// Both stand for the end of the file wherever a reader tests for it.
constexpr int endOfFileMark = 26;
constexpr int endOfFileByte = 255;

// What a byte (or EOF) is, for each reader's test. One table lookup per byte
// keeps the readers' loops free of compare chains: in a run of mixed blanks a
// chain mispredicts on nearly every byte.
enum : unsigned char {
    blank = 1,      // tab, LF, CR, space
    endsLine = 2,   // LF, CR, 26, 255, EOF: what ends a line for readString
    endsToken = 4,  // blanks, 255, EOF: what ends a token after its first byte
    atEnd = 8,      // 26, 255, EOF: the end of the file
};

// Indexed by the byte plus one, so that EOF (-1) has a place of its own. A
// plain array in a struct, not a std::array: DMOJ would parse <array> for it at
// every submission.
struct ClassTable {
    unsigned char of[257];
};
constexpr ClassTable classTable = [] {
    ClassTable table{};
    const int blanks[] = {' ', '\t', lineFeed, carriageReturn};
    const int lineEnds[] = {lineFeed, carriageReturn, endOfFileMark, endOfFileByte, EOF};
    const int ends[] = {endOfFileMark, endOfFileByte, EOF};
    for (int c : blanks) table.of[static_cast<std::size_t>(c + 1)] |= blank | endsToken;
    for (int c : lineEnds) table.of[static_cast<std::size_t>(c + 1)] |= endsLine;
    for (int c : ends) table.of[static_cast<std::size_t>(c + 1)] |= atEnd;
    table.of[endOfFileByte + 1] |= endsToken;  // byte 26 ends a token only as its first byte
    table.of[EOF + 1] |= endsToken;
    return table;
}();

/// `c` is a byte as read, 0 to 255, or EOF.
inline bool is(int c, unsigned char classes) { return classTable.of[static_cast<std::size_t>(c + 1)] & classes; }

inline bool isBlank(int c) { return is(c, blank); }
inline bool isEnd(int c) { return is(c, atEnd); }

}  // namespace byte_classes
