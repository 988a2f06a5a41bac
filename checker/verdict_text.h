// The verdict as text for the contracts that tell it somewhere else than the
// console: where the first lines part, and the figures of a judged point.
#pragma once

#include "stream/first_lines.h"
#include "verdict/verdict_contract.h"

#include <string>

/// Where two first lines that differ part, as one line: the byte offset of
/// their first difference (from 0) and the bytes of each around it that the
/// read kept, in the UTF-8 form. A quote of the whole lines may be cut, or end
/// at a zero byte, long before the difference; this line never is.
std::string firstLineDifference(const FirstLines& lines);

/// The point as read, each coordinate as glibc's "%.17g" prints it (so
/// "nan", "-nan", "inf" or "-inf" where it is not finite), as one line:
/// "the point (3, -2) as read".
std::string pointAsRead(double x, double y);

/// The largest signed distance, the segment that gives it and how many segments
/// the point lies beyond the tolerance of, one line each.
std::string pointFigures(const PointJudgement& judgement);
