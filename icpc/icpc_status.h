// The exit statuses an ICPC-style system reads as the verdict: 42 accepted,
// 43 wrong answer, any other a judge error.
#pragma once

#include "verdict/result_codes.h"

// The ICPC-style systems know no presentation error: it is a wrong answer there.
constexpr ExitStatuses icpcStatuses = {42, 43, 43, 1};
