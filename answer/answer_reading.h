// The answer read as the checker reads it, and held to a stricter form: its
// first line must hold no byte that the checker would take for the end of the
// line, the end of the file or the end of a message, and nothing but blanks
// may follow the last segment. Refusals end the run on the stream, as the
// readers' own do.
#pragma once

#include "stream/in_stream.h"

#include <string>

/// The first line, exactly as readString returns it and with the same line
/// end consumed. Refuses a byte 0 in it, and a byte 26 or 255 that ends it.
std::string readFirstLine(InStream& in);

/// Whether only blanks are left before the end of the file, which a byte 26
/// or 255 is, as it is for the checker; consumes the blanks.
bool onlyBlanksLeft(InStream& in);

/// Refuses anything but blanks after the segments.
void requireNothingAfter(InStream& in);
