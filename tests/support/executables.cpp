/*
 * Reads the environment afresh on each call that depends on it, and takes a variable set to an
 * empty string as not set.
 */
#include "tests/support/executables.h"

#include <cstdlib>

std::string executablePath(const std::string& name) {
    const char* folder = std::getenv("CHECKER_EXECUTABLES_DIR");
    return std::string(folder != nullptr && *folder != '\0' ? folder : CHECKER_BUILD_DIR) + "/" + name;
}

std::string builtExecutableFolder() { return CHECKER_BUILD_DIR; }

bool runsTheWindowsBuild() {
    const char* set = std::getenv("CHECKER_ON_WINDOWS");
    return set != nullptr && *set != '\0';
}
