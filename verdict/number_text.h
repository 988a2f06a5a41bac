// Numbers printed as glibc's printf prints them, on every platform: the C
// runtimes of other systems stop the exact expansion of a double after about
// 17 digits, and the figures and pictures must be the same bytes everywhere.
#pragma once

#include <string>

/// printf's "%.*f": the exact value rounded to `places` decimals, ties to even.
std::string fixedText(double value, int places);
/// printf's "%.*g" with `digits` significant digits.
std::string generalText(double value, int digits);
