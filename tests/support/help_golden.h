// The help texts as tests/golden/help/ holds them, one file an executable:
// the tests compare with them, and take the usage lines of bad calls from
// them, so that no test source keeps a copy of a help text.
#pragma once

#include <string>

/// What `executable --help` must print.
std::string goldenHelp(const std::string& executable);

/// The usage line of a bad call, as the golden help shows it: its first line,
/// or for checker the two lines of its usage joined into one.
std::string goldenUsage(const std::string& executable);
