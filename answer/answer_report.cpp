#include "answer/answer_report.h"

#include "picture/picture_text.h"
#include "verdict/number_text.h"

#include <cmath>

namespace {

const char* regionWord(RegionKind kind) {
    switch (kind) {
        case RegionKind::empty: return "empty";
        case RegionKind::degenerate: return "degenerate";
        case RegionKind::area: return "area";
    }
    return "";
}

// The shortest form that reads back as the same double: the pictures' form of
// a coordinate, which stops at 15 digits, then 16 or 17 where those are needed.
std::string depthText(double depth) {
    if (std::isinf(depth)) return "unbounded";
    std::string text = pointCoordinate(depth);
    for (int digits = 16; compactNumberValue(text) != depth; ++digits) text = compactNumber(depth, digits);
    return text;
}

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
    // A reason or a warning quotes bytes of the file; a line end in them would
    // start a line of its own.
    auto oneLine = [](std::string text) {
        for (char& c : text) {
            if (c == '\n' || c == '\r') c = ' ';
        }
        return text;
    };
    if (!report.reason.empty()) out += "reason: " + oneLine(report.reason) + "\n";
    if (!report.warning.empty()) out += "warning: " + oneLine(report.warning) + "\n";
    return out;
}
