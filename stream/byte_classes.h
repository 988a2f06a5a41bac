// The byte classes that every reader of a stream agrees on. Only these four
// bytes are blanks: vertical tab, form feed and the zero byte are data.
#pragma once

#include <cstdio>

namespace byte_classes {

constexpr int lineFeed = 10;
constexpr int carriageReturn = 13;
// Both stand for the end of the file wherever a reader tests for it.
constexpr int endOfFileMark = 26;
constexpr int endOfFileByte = 255;

inline bool isBlank(int c) { return c == ' ' || c == '\t' || c == lineFeed || c == carriageReturn; }

inline bool isEnd(int c) { return c == EOF || c == endOfFileMark || c == endOfFileByte; }

// Single-threaded by design, so the stream's lock is pure overhead per byte.
inline int nextByte(std::FILE* file) { return getc_unlocked(file); }

// The end of the stream is never put back: the next read meets it again.
inline void putBack(int c, std::FILE* file) {
    if (c != EOF) std::ungetc(c, file);
}

}  // namespace byte_classes
