// The run's shared state: the three streams and the report settings, defined
// in one file so that they are constructed in a fixed order before main. No
// run returns from main; the exit destroys them, which only frees memory.
#pragma once

#include "stream/in_stream.h"

#include <string>

extern InStream inf;                   // the test's input file: bound, never read
extern InStream ouf;                   // the contestant's output file
extern InStream ans;                   // the jury's answer file
extern std::string resultName;         // report file path; empty for none
extern bool appesMode;                 // report in XML form
extern std::string checkerName;
