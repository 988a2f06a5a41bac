/*
 * Binds the three global streams, each in its own mode; ouf keeps modeOutput whether it reads a
 * file or standard input.
 */
#include "harness/bind_files.h"

#include "harness/globals.h"

#include <cstdio>

void bindFiles(const char* inputPath, const char* outputPath, const char* answerPath) {
    inf.init(inputPath, modeInput);
    if (outputPath != nullptr) ouf.init(outputPath, modeOutput);
    else ouf.attach(stdin, "standard input", modeOutput);
    ans.init(answerPath, modeAnswer);
}
