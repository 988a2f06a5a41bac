// The report file, written once at the end of a run when one is named: the
// message alone, or one XML element whose bytes any standard parser accepts.
#pragma once

#include <string>

/// Creates or empties the report file and writes the verdict into it. False
/// when the file could not be opened, written or closed.
bool writeReport(int result, const std::string& message);
