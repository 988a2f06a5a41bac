#include "answer/answer_reading.h"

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
            in.next = static_cast<const unsigned char*>(zero) + 1;
            in.refuse("The first line holds a byte 0, which ends it in the checker's messages");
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
        in.refuse(
                c == byte_classes::endOfFileMark
                    ? "The first line ends with byte 26, which the checker takes for the end of the file"
                    : "The first line ends with byte 255, which the checker takes for the end of the file");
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
