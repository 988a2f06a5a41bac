// The ways the task's own logic ends a run. All of them judge on the
// contestant's output stream and never return; see InStream::quit.
#pragma once

#include "verdict/result_codes.h"

#include <string>

[[noreturn]] void quit(int result, const char* msg);
[[noreturn]] void quit(int result, const std::string& msg);
/// The message is formatted with printf rules and cut to fit 2 MiB.
[[noreturn]] void quitf(int result, const char* format, ...) __attribute__((format(printf, 2, 3)));
