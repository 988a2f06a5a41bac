// What must hold after every judging run, whatever the files held: the ways
// a run may end, the forms of what it prints, and that a fault in the jury's
// files is never turned against the contestant.
#pragma once

#include "oracle/fuzz_case.h"
#include "oracle/run_process.h"

#include <string>
#include <vector>

struct RunRecord {
    ProcessResult process;
    bool reportExists = false;
    std::string report;  // the report file's bytes
};

/// Every property that the run broke, as one line each; empty when all hold.
std::vector<std::string> brokenProperties(const FuzzCase& fuzzCase, const RunRecord& run);
