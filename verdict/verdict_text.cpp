/*
 * Builds text in memory and writes nothing out: one function finds where two lines part and quotes
 * a window of each through escapeText, the other turns a PointJudgement into three lines. Neither
 * keeps state, and each returned text ends in a newline.
 */
#include "verdict/verdict_text.h"

#include "verdict/number_text.h"
#include "verdict/text_escape.h"
#include "verdict/verdict.h"

#include <cstdio>

std::string firstLineDifference(const std::string& expected, const std::string& found) {
    constexpr std::size_t shown = VerdictContract::firstLineShown;
    // When one line is the start of the other, the offset stops at the shorter one's length: "123"
    // against "12" differs at byte 2.
    std::size_t offset = 0;
    while (offset < expected.size() && offset < found.size() && expected[offset] == found[offset]) ++offset;
    // Of the output's line only what a message can quote is kept: past that the
    // difference is not known here.
    if (offset == found.size() && offset >= quitfMessageLimit && offset < expected.size()) {
        return "first lines agree in their first " + std::to_string(offset) +
               " bytes, all that is kept of the output's line\n";
    }
    // The difference stands in the middle of what is shown, or as near as the line's start allows.
    const std::size_t from = offset < shown / 2 ? 0 : offset - shown / 2;
    // A difference at byte 100 gives `from` 80 and quotes bytes 80 to 119. The window is cut by
    // bytes, so a character split at its edge comes out as \xNN escapes.
    auto around = [from](const std::string& line) {
        return "\"" + escapeText(from < line.size() ? line.substr(from, shown) : "", TextForm::utf8) + "\"";
    };
    return "first lines differ at byte " + std::to_string(offset) + "; from byte " + std::to_string(from) +
           ", expected " + around(expected) + ", found " + around(found) + "\n";
}

std::string pointFigures(const PointJudgement& judgement) {
    std::string figures = "largest signed distance: " + fixedText(judgement.farthest, 10) + "\n";
    char text[512];
    int length = 0;
    // A negative index means that no segment gave the distance. Indices start at 0 but are told
    // from 1.
    if (judgement.farthestSegment >= 0) {
        const std::int32_t* s = judgement.segment(judgement.farthestSegment);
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
