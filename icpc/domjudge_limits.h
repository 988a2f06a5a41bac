// What DOMjudge shows of the text a validator writes.
#pragma once

#include <cstddef>

/// DOMjudge shows its judges the first 2,000 bytes of judgemessage.txt, so the
/// verdict line there, which may quote a contestant's line of hundreds of MB,
/// is cut to leave room for the figures after it.
inline constexpr std::size_t verdictLineLimit = 1000;
inline constexpr std::size_t juryShownBytes = 2000;
