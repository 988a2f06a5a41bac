// The report settings of checker's command line, read when the run ends: no
// other contract names a report file.
#pragma once

#include <string>

extern std::string resultName;         // report file path; empty for none
extern bool appesMode;                 // report in XML form
