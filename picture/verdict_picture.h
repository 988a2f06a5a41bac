// A picture of a verdict as one SVG file: the answer's segments as arrows in
// the plane (y axis up), each with its inner side (the left) shaded, the
// contestant's point, the segments it fails in red, the one that gives the
// largest signed distance labelled, and a caption. Only numbers from the files
// reach it, never a line or a token, and every number written is finite.
#pragma once

#include "verdict/verdict_contract.h"

#include <string>

/// `judgement` is null when no point was judged: the picture is then the
/// caption alone. `result` is the final code, 0 to 3.
std::string drawVerdictPicture(int result, const PointJudgement* judgement);
