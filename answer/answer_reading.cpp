/*
 * Reads what stands around the segments of an answer, the first line before them and the blanks
 * after them, and refuses on the stream what the stricter form forbids. readFirstLine comes first,
 * as it starts the counting of places, and requireNothingAfter closes the reading.
 * impossibleLikeWarning works on the kept line alone and reads nothing.
 */
#include "answer/answer_reading.h"

#include "checker/impossible_word.h"
#include "stream/byte_classes.h"
#include "stream/line_scan.h"

#include <cstdio>
#include <cstring>

FirstLine readFirstLine(InStream& in, std::size_t kept) {
    // Up to what ends the line for readString, which then consumes the line
    // end as it always does; a byte 0 stops the scan where it stands.
    in.countPlaces();
    FirstLine line;
    bool zero = false;
    in.scanToLineEnd([&](const unsigned char* bytes, std::size_t count) {
        const void* found = std::memchr(bytes, 0, count);
        const std::size_t run = found == nullptr ? count : static_cast<std::size_t>(static_cast<const unsigned char*>(found) - bytes);
        if (line.start.size() < kept) {
            // Only the start is bounded, while length counts on. With kept 4, the pieces "abc" and
            // "defg" leave start "abcd" and length 7, so whole() is false.
            const std::size_t room = kept - line.start.size();
            line.start.append(reinterpret_cast<const char*>(bytes), run < room ? run : room);
        }
        line.length += run;
        zero = found != nullptr;
        return run;
    });
    // Taken before the next byte is read, so that a refusal names the place of the byte at fault
    // and not the one after it.
    const StreamPlace end = in.place();
    const int c = in.readByte();
    if (zero) in.refuse((end.text() + ": The first line holds a byte 0, which ends it in the checker's messages").c_str());
    if (c == byte_classes::endOfFileMark || c == byte_classes::endOfFileByte) {
        in.refuse((end.text() + ": The first line ends with byte " + (c == byte_classes::endOfFileMark ? "26" : "255") +
                   ", which the checker takes for the end of the file")
                      .c_str());
    }
    // readString has to meet the line end itself to consume it; at the end of the file there is no
    // byte to put back.
    if (c != EOF) in.unreadByte();
    in.readString();
    return line;
}

std::string impossibleLikeWarning(const FirstLine& line) {
    // A line longer than was kept cannot be compared, and the exact word needs no warning.
    if (!line.whole() || line.start == impossibleWord) return "";
    const std::string& text = line.start;
    std::size_t from = 0, to = text.size();
    while (from < to && byte_classes::isBlank(static_cast<unsigned char>(text[from]))) ++from;
    while (to > from && byte_classes::isBlank(static_cast<unsigned char>(text[to - 1]))) --to;
    const std::string word = impossibleWord;
    // " impossible " has from 1 and to 11, which leaves the ten letters of the word; a line of
    // blanks leaves 0 and ends here.
    if (to - from != word.size()) return "";
    // Folds A to Z only, whatever the locale.
    const auto folded = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (folded(text[from + i]) != folded(word[i])) return "";
    }
    return "the first line \"" + text + "\" is not the word Impossible: the checker takes it as a point answer's first line";
}

bool onlyBlanksLeft(InStream& in) {
    in.skipBlanks();
    const int c = in.readByte();
    // Bytes 26 and 255 end the file for the checker wherever it next reads,
    // so what follows them is never read, whatever came before them.
    if (byte_classes::isEnd(c)) return true;
    // The byte is no blank and no end, so it is left for the next read.
    in.unreadByte();
    return false;
}

void requireNothingAfter(InStream& in) {
    if (!onlyBlanksLeft(in)) in.refuse("Extra information after the segments");
}
