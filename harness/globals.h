// The run's shared state below every contract: the three streams and the
// checker's name, defined in one file so that they are constructed in a fixed
// order before main. No run returns from main; the exit destroys them, which
// only frees memory. The report settings are checker's own (console/report_settings.h).
#pragma once

#include "stream/in_stream.h"

#include <string>

extern InStream inf;                   // the test's input file: bound, never read
extern InStream ouf;                   // the contestant's output file
extern InStream ans;                   // the jury's answer file
extern std::string checkerName;
