// The task's one word: a first line that says no point exists, which the
// answer check, the answer validator and the picture all go by.
#pragma once

constexpr char impossibleWord[] = "Impossible";
