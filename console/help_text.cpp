#include "console/help_text.h"

#include "console/usage_text.h"
#include "harness/globals.h"

#include <cstdio>

namespace {

constexpr char version[] = "0.6.1";

constexpr const char* latestFeatures[13] = {
    "The answer is \"Impossible\" or a point that must lie left of every jury segment",
    "A point up to 0.00001 right of a segment's line is still accepted",
    "The largest signed distance is printed to standard error for the jury",
    "First lines are compared byte for byte, with no trimming and no case folding",
    "Integers are read only in canonical decimal form, checked to 32 bits",
    "Reals are read as the C library reads \"%lf\", hexadecimal forms included",
    "A point with a coordinate that is not finite is a wrong answer",
    "A negative or oversized segment count is a fail of the jury's answer file",
    "Bytes 26 and 255 are taken as the end of a file",
    "Any refusal on the answer file is reported as a fail that names the file",
    "Non-blank output after the point is reported as extra information",
    "Reports in plain text or as one XML element, written with a single attempt",
    "XML reports escape markup and write control bytes and 0x98 as full stops",
};

}  // namespace

void printHelp() {
    std::printf("KORVANE %s ", version);
    std::printf("checker of the Impossible-or-point task, kept by its jury's developers\n");
    std::printf("Checker name: \"%s\"\n", checkerName.c_str());
    std::printf("\n");
    std::printf("Latest features: \n");
    for (const char* feature : latestFeatures) std::printf("*) %s\n", feature);
    std::printf("\n");
    std::printf("%s\n", usageHead);
    std::printf("    %s\n\n", usagePattern);
}
