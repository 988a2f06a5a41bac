// What the answer validator found, and the report it prints: `key: value`
// lines in a fixed order, each only where it applies.
#pragma once

#include "region/region.h"

#include <cstdint>
#include <optional>
#include <string>

struct AnswerReport {
    bool valid = false;
    std::optional<bool> impossible;  // the claim, once the first line is read
    std::optional<std::int64_t> segments;
    std::int64_t zeroLength = 0;
    std::optional<RegionKind> region;
    bool bounded = false;  // told when the region is not empty
    /// The radius of the largest disc in the region (negative when it is
    /// empty, infinite when every disc fits), for an answer with segments.
    std::optional<double> depth;
    std::optional<PlanePoint> witness;
    std::string reason;
    /// A first line that reads as Impossible to a person but not to the checker.
    std::string firstLineWarning;
    std::string warning;
};

std::string formatReport(const AnswerReport& report);

/// The report in one line of a list of answers: "PATH: valid", "PATH: valid:
/// warning: ...", "PATH: invalid: REASON", each warning after "; warning: ".
std::string formatListed(const std::string& path, const AnswerReport& report);

/// The line of an answer of a list that could not be judged: "PATH: error: REASON".
std::string formatUnreadable(const std::string& path, const std::string& reason);

/// A point as the report, the reason and the output file write it: "%.17g %.17g",
/// which "%lf" reads back as the same two doubles.
std::string formatPoint(const PlanePoint& point);
