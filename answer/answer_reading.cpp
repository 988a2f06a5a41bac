#include "answer/answer_reading.h"

#include "answer/placed_reading.h"
#include "checker/impossible_word.h"
#include "stream/byte_classes.h"
#include "stream/scan_kernels.h"

#include <cstdio>
#include <cstring>

FirstLine readFirstLine(InStream& in, std::size_t kept) {
    // Run by run up to what ends the line for readString; that byte is put
    // back, and readString then consumes the line end as it always does.
    FirstLine line;
    while (in.next != in.end || in.refill()) {
        const unsigned char* stop = scan_kernels::lineEnd(in.next, in.end);
        const std::size_t run = static_cast<std::size_t>(stop - in.next);
        if (const void* zero = std::memchr(in.next, 0, run)) {
            const std::uint64_t at = line.length + static_cast<std::uint64_t>(static_cast<const unsigned char*>(zero) - in.next);
            in.next = static_cast<const unsigned char*>(zero) + 1;
            in.refuse((placeText(1, static_cast<std::int64_t>(at) + 1) +
                       ": The first line holds a byte 0, which ends it in the checker's messages")
                          .c_str());
        }
        if (line.start.size() < kept) {
            const std::size_t room = kept - line.start.size();
            line.start.append(reinterpret_cast<const char*>(in.next), run < room ? run : room);
        }
        line.length += run;
        in.next = stop;
        if (stop != in.end) break;
    }
    const int c = in.readByte();
    if (c == byte_classes::endOfFileMark || c == byte_classes::endOfFileByte) {
        in.refuse((placeText(1, static_cast<std::int64_t>(line.length) + 1) + ": The first line ends with byte " +
                   (c == byte_classes::endOfFileMark ? "26" : "255") +
                   ", which the checker takes for the end of the file")
                      .c_str());
    }
    // readString ends the line at a carriage return of its own too, which
    // starts no line for a jury's editor.
    int after = '\n';
    if (c == byte_classes::carriageReturn) {
        after = in.readByte();
        if (after != EOF) in.unreadByte();
    }
    if (c == EOF || after != '\n') {
        line.nextLine = 1;
        line.nextByte = static_cast<std::int64_t>(line.length) + (c == EOF ? 1 : 2);
    }
    if (c != EOF) in.unreadByte();
    in.readString();
    return line;
}

std::string impossibleLikeWarning(const FirstLine& line) {
    if (!line.whole() || line.start == impossibleWord) return "";
    const std::string& text = line.start;
    std::size_t from = 0, to = text.size();
    while (from < to && byte_classes::isBlank(static_cast<unsigned char>(text[from]))) ++from;
    while (to > from && byte_classes::isBlank(static_cast<unsigned char>(text[to - 1]))) --to;
    const std::string word = impossibleWord;
    if (to - from != word.size()) return "";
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
    in.unreadByte();
    return false;
}

void requireNothingAfter(InStream& in) {
    if (!onlyBlanksLeft(in)) in.refuse("Extra information after the segments");
}
