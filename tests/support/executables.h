// Where the end-to-end tests find the executables they run: the build's own,
// or, when CHECKER_EXECUTABLES_DIR is set, those built from the single-file
// sources, so that the same tables judge both.
#pragma once

#include <string>

std::string executablePath(const std::string& name);
/// The folder of the build's own executables, whatever CHECKER_EXECUTABLES_DIR says.
std::string builtExecutableFolder();
/// Whether the executables under test are the Windows build, run under Wine
/// (CHECKER_ON_WINDOWS set).
bool runsTheWindowsBuild();
