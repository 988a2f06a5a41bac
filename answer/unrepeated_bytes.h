// A first line that the jury can write and no contestant's program prints as
// a matter of course: blanks at its end, a tab, a control byte. The checker
// compares the lines byte for byte, so each such byte is one more way for a
// correct output to be judged wrong; the validator warns of it, and
// checker-answer-icpc refuses it as the first line named by point_line=.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct UnrepeatedBytes {
    std::int64_t byte;  // where they start in the line, counted from 1
    std::string what;   // what the line does: "holds a tab", "ends in blanks"
};

/// The first such bytes of `line`, as far as it is kept; blanks at its end
/// only when it is `whole`.
std::optional<UnrepeatedBytes> findUnrepeatedBytes(const std::string& line, bool whole);
