#include "answer/answer_reading.h"

#include "stream/byte_classes.h"

#include <cstdio>

std::string readFirstLine(InStream& in) {
    // Byte by byte up to what ends the line for readString; that byte is put
    // back, and readString then consumes the line end as it always does.
    std::string line;
    int c = in.readByte();
    while (!byte_classes::is(c, byte_classes::endsLine)) {
        line.push_back(static_cast<char>(c));
        c = in.readByte();
    }
    if (c == byte_classes::endOfFileMark || c == byte_classes::endOfFileByte) {
        in.refuse(
                c == byte_classes::endOfFileMark
                    ? "The first line ends with byte 26, which the checker takes for the end of the file"
                    : "The first line ends with byte 255, which the checker takes for the end of the file");
    }
    if (line.find('\0') != std::string::npos) {
        in.refuse("The first line holds a byte 0, which ends it in the checker's messages");
    }
    if (c != EOF) in.unreadByte();
    in.readString();
    return line;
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
