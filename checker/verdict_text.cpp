/*
 * Turns the results of a judgement into text, each line ending in its own newline so that callers
 * can join the pieces unchanged. Numbers and raw bytes pass through the shared formatting and
 * escaping helpers, and no state is kept between calls.
 */
#include "checker/verdict_text.h"

#include "verdict/number_text.h"
#include "verdict/text_escape.h"

#include <cstdio>

std::string firstLineDifference(const FirstLines& lines) {
    const auto around = [](const std::string& bytes) { return "\"" + escapeText(bytes, TextForm::utf8) + "\""; };
    return "first lines differ at byte " + std::to_string(lines.firstDifference) + "; from byte " +
           std::to_string(lines.aroundFrom) + ", expected " + around(lines.expectedAround) + ", found " +
           around(lines.foundAround) + "\n";
}

std::string pointAsRead(double x, double y) {
    // Seventeen significant digits are enough to tell any two different doubles apart.
    return "the point (" + generalText(x, 17) + ", " + generalText(y, 17) + ") as read\n";
}

std::string pointFigures(const PointJudgement& judgement) {
    std::string figures = "largest signed distance: " + fixedText(judgement.farthest, 10) + "\n";
    char text[512];
    int length = 0;
    // A negative index means that no segment gave the maximum, so there is none to look up.
    if (judgement.farthestSegment >= 0) {
        const std::int32_t* s = judgement.segment(judgement.farthestSegment);
        // Indexes count from 0 and the text from 1: index 0 of 3 reads "segment 1 of 3". Six ints
        // of at most 11 characters each fit easily in the buffer, so the returned length is what
        // was really written.
        length = std::snprintf(text, sizeof text, "given by segment %d of %d, from (%d, %d) to (%d, %d)\n",
                               judgement.farthestSegment + 1, judgement.segmentCount, s[0], s[1], s[2], s[3]);
    } else {
        length = std::snprintf(text, sizeof text, "given by no segment of %d\n", judgement.segmentCount);
    }
    figures.append(text, static_cast<std::size_t>(length));
    length = std::snprintf(text, sizeof text, "beyond the tolerance of %lld of %d segments\n",
                           static_cast<long long>(judgement.beyondTolerance), judgement.segmentCount);
    figures.append(text, static_cast<std::size_t>(length));
    return figures;
}
