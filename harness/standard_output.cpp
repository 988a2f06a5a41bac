#include "harness/standard_output.h"

#include <cstdio>
#include <cstdlib>

void exitClosingOutput(int status, int lostStatus, const char* reason) {
    // A write that failed before, while the buffer filled, shows as the
    // stream's error, not at the flush.
    const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
    const bool written = std::fclose(stdout) == 0 && flushed;
    if (!written) std::fprintf(stderr, "%s\n", reason);
    std::exit(written ? status : lostStatus);
}
