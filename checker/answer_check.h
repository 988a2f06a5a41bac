// The task's own judging: the answer read whole, then the first lines must
// match; past "Impossible", the contestant's point must lie left of, or within
// 0.00001 right of, the line of every segment in the answer file. Never
// returns: every path ends in a verdict.
#pragma once

[[noreturn]] void checkAnswer();
