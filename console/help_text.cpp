#include "console/help_text.h"

#include "console/usage_text.h"
#include "harness/globals.h"
#include "harness/version.h"

#include <cstdio>

namespace {

constexpr const char* latestFeatures[13] = {
    "Near misses are decided exactly; no run outgrows its memory or writes a file it reads",
    "checker-icpc's picture adds less than 8% to the check's instructions",
    "DMOJ compiles checker-dmoj.cpp in less than half the time it used to",
    "checker-answer-icpc holds answers to one canonical layout, as BAPCtools checks them",
    "An output visualizer draws each judged test with the exact region",
    "The answer validator needs at most 64 bytes a segment and never overwrites a jury's file",
    "The exact region has a folder, region/, and this checker's contract one, console/",
    "Escaped texts double each backslash; checker-icpc locates any first-line difference",
    "Windows builds read reals and print every number exactly as the Linux builds do",
    "The other executables answer --help and --version; docs/ holds the manual",
    "A negative or oversized segment count is a fail of the jury's answer file",
    "Bytes 26 and 255 are taken as the end of a file",
    "Any refusal on the answer file is reported as a fail that names the file",
};

}  // namespace

void printHelp() {
    std::printf("KORVANE %s ", checkerVersion);
    std::printf("checker of the Impossible-or-point task, kept by its jury's developers\n");
    std::printf("Checker name: \"%s\"\n", checkerName.c_str());
    std::printf("\n");
    std::printf("Latest features: \n");
    for (const char* feature : latestFeatures) std::printf("*) %s\n", feature);
    std::printf("\n");
    std::printf("%s\n", usageHead);
    std::printf("    %s\n\n", usagePattern);
}
