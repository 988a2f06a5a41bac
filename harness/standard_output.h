// The last step of every executable: what it printed must reach its reader,
// and a run whose standard output could not be written says so.
#pragma once

/// The line a run whose standard output could not be written puts on standard error.
inline constexpr char standardOutputLost[] = "Can not write to standard output";

/// Flushes and closes standard output, then exits: with `status` when every
/// byte printed was written, else with `lostStatus`, after `reason` and a line
/// feed on standard error.
[[noreturn, gnu::cold]] void exitClosingOutput(int status, int lostStatus, const char* reason);
