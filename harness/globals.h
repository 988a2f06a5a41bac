// The program's global objects. They are all defined in one file, so that they
// are constructed in a fixed order before main and destroyed by the exit itself.
#pragma once

#include "stream/in_stream.h"

#include <string>

extern InStream inf;                   // the test's input file: bound, never read
extern InStream ouf;                   // the contestant's output file
extern InStream ans;                   // the jury's answer file
extern std::string resultName;         // report file path; empty for none
extern bool appesMode;                 // report in XML form
extern std::string checkerName;
