#include "answer/answer_report.h"

#include "icpc/domjudge_limits.h"
#include "picture/picture_text.h"
#include "verdict/bounded_text.h"
#include "verdict/number_text.h"

#include <cmath>
#include <initializer_list>

namespace {

const char* regionWord(RegionKind kind) {
    switch (kind) {
        case RegionKind::empty: return "empty";
        case RegionKind::degenerate: return "degenerate";
        case RegionKind::area: return "area";
    }
    return "";
}

// A reason or a warning quotes bytes of the file, which a line end would
// split and a terminal or BAPCtools' log may not hold, and which may be a
// token of hundreds of megabytes: rendered as the contracts render their
// text, in a line that a page of the jury's first 2,000 bytes shows whole.
std::string shownLine(const std::string& key, const std::string& text) {
    return boundedLine(key, text, juryShownBytes, TextForm::utf8);
}

std::string depthText(double depth) { return std::isinf(depth) ? "unbounded" : shortestNumber(depth); }

}  // namespace

std::string formatPoint(const PlanePoint& point) {
    return generalText(point.x, 17) + " " + generalText(point.y, 17);
}

std::string formatReport(const AnswerReport& report) {
    std::string out = report.valid ? "answer: valid\n" : "answer: invalid\n";
    if (report.impossible) out += *report.impossible ? "claim: impossible\n" : "claim: point\n";
    if (report.segments) {
        out += "segments: " + std::to_string(*report.segments) + " (" + std::to_string(report.zeroLength) +
               " of zero length)\n";
    }
    if (report.region) {
        out += std::string("region: ") + regionWord(*report.region) + "\n";
        if (*report.region != RegionKind::empty) out += report.bounded ? "bounded: yes\n" : "bounded: no\n";
    }
    if (report.depth) out += "depth: " + depthText(*report.depth) + "\n";
    if (report.witness) out += "witness: " + formatPoint(*report.witness) + "\n";
    if (!report.reason.empty()) out += shownLine("reason: ", report.reason);
    for (const std::string* warning : {&report.firstLineWarning, &report.warning}) {
        if (!warning->empty()) out += shownLine("warning: ", *warning);
    }
    return out;
}

std::string formatListed(const std::string& path, const AnswerReport& report) {
    std::string line = path + (report.valid ? ": valid" : ": invalid: " + report.reason);
    const char* joint = report.valid ? ": warning: " : "; warning: ";
    for (const std::string* warning : {&report.firstLineWarning, &report.warning}) {
        if (warning->empty()) continue;
        line += joint + *warning;
        joint = "; warning: ";
    }
    return shownLine("", line);
}

std::string formatUnreadable(const std::string& path, const std::string& reason) {
    return shownLine("", path + ": error: " + reason);
}
