// Runs the checker on one case in a fresh folder and keeps all that it left.
#pragma once

#include "oracle/fuzz_case.h"
#include "oracle/properties.h"

#include <string>

/// No run may take longer than this, for inputs of a few KiB.
constexpr int caseTimeLimitMs = 1000;

RunRecord runCase(const std::string& checker, const FuzzCase& fuzzCase, int timeLimitMs = caseTimeLimitMs);
