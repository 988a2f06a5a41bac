// The report file, written once at the end of a run when one is named: the
// message alone, or one XML element whose bytes any standard parser accepts.
#pragma once

#include <string>

/// Writes the verdict as the report file, whole or not at all: no report of an
/// earlier run is left beside this one's verdict. False when it could not be
/// written, `why` then naming a failed rename, or empty.
bool writeReport(int result, const std::string& message, std::string& why);
