/*
 * Prints checker's help text to standard output: the version, the checker's name, the list of
 * features and the usage. The usage comes from the same constants that registerKorvaneCmd puts
 * into its message for a bad call, so a change to them shows in both places.
 */
#include "console/help_text.h"

#include "console/usage_text.h"
#include "harness/globals.h"
#include "harness/version.h"

#include <cstdio>

namespace {

// Newest first: what each round gave the juries and the judging systems.
constexpr const char* latestFeatures[13] = {
    "Each verdict is that of the exact distance of the point as read, far out too",
    "The jury's answer is read whole before the output: a broken answer is a fail whatever the output",
    "checker-answer says where each fault stands and judges many answers or folders at once",
    "An empty region is explained by the segments that empty it, in the report and the picture",
    "checker-icpc's judgemessage.txt names the point as it was read",
    "One export command writes a ready folder for each judging system, with an MIT licence",
    "Near misses are decided exactly; no run outgrows its memory or writes over a file it reads",
    "checker-visualizer draws each judged test of a BAPCtools package with the exact region",
    "checker-answer-icpc holds the jury's answers to one canonical layout, as BAPCtools does",
    "checker-answer proves a jury's answer before the contest and writes an output it accepts",
    "checker-picture draws a verdict with the answer's exact region shaded",
    "checker-icpc, checker-cms and checker-dmoj judge alike for ICPC-style systems, CMS and DMOJ",
    "The other executables answer --help and --version; Windows builds judge as Linux builds do",
};

}  // namespace

// Returns without checking its writes; registerKorvaneCmd calls exitClosingOutput straight after
// it.
void printHelp() {
    std::printf("KORVANE %s ", checkerVersion);
    std::printf("checker of the Impossible-or-point task, kept by its jury's developers\n");
    std::printf("Checker name: \"%s\"\n", checkerName.c_str());
    std::printf("\n");
    std::printf("Latest features: \n");
    // The array's length is written out as 13 and must change with the list: a text too many does
    // not compile, and one too few leaves a null pointer that %s can not print.
    for (const char* feature : latestFeatures) std::printf("*) %s\n", feature);
    std::printf("\n");
    std::printf("%s\n", usageHead);
    std::printf("    %s\n\n", checkerHelp.arguments);
}
