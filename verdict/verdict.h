// The ways the task's own logic ends a run. All of them judge on the
// contestant's output stream and never return; see verdict/verdict_routine.h.
#pragma once

#include "verdict/result_codes.h"

#include <cstddef>
#include <string>

// Each runs once, at the end of a run: cold, like the verdict routine.
[[noreturn, gnu::cold]] void quit(int result, const char* msg);
[[noreturn, gnu::cold]] void quit(int result, const std::string& msg);
/// The longest message quitf gives: its 2 MiB buffer less the terminating zero.
constexpr std::size_t quitfMessageLimit = 2097151;

/// The message is formatted with printf rules and cut to fit 2 MiB.
[[noreturn, gnu::cold]] void quitf(int result, const char* format, ...) __attribute__((format(printf, 2, 3)));
