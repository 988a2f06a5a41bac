// A jury's answer file with no byte at all has gone wrong on its way: it is
// no answer, and neither the checker nor the answer validator judges its
// empty first line as one.
#pragma once

#include "stream/in_stream.h"

/// Once the first line of `answer` has been read: refuses when the end came
/// before any byte of the file.
inline void refuseEmptyAnswer(InStream& answer) {
    if (answer.metEndBeforeAnyByte()) answer.refuse("Answer file is empty");
}
