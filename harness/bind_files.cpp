/*
 * Passes each init a role name under FileNames::roles and null under FileNames::paths; an attached
 * standard input goes by the same name under both.
 */
#include "harness/bind_files.h"

#include "harness/globals.h"

#include <cstdio>

void bindFiles(const char* inputPath, const char* outputPath, const char* answerPath, FileNames names) {
    const bool roles = names == FileNames::roles;
    inf.init(inputPath, modeInput, roles ? "input file" : nullptr);
    if (outputPath != nullptr) ouf.init(outputPath, modeOutput, roles ? "output file" : nullptr);
    else ouf.attach(stdin, "standard input", modeOutput);
    ans.init(answerPath, modeAnswer, roles ? "answer file" : nullptr);
}
