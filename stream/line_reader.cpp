/*
 * Builds a line's text from the runs that scanLine hands over.
 */
#include "stream/in_stream.h"
#include "stream/line_scan.h"

std::string InStream::readString() {
    if (file == nullptr) refuse("Expected line");
    std::string line;
    line_scan::scanLine(*this, [&](const unsigned char* bytes, std::size_t count) {
        // A line crossing a block's end arrives in several runs.
        line.append(reinterpret_cast<const char*>(bytes), count);
    });
    return line;
}
