#include "verdict/verdict_text.h"

#include <cstdio>

std::string pointFigures(const PointJudgement& judgement) {
    char text[512];
    int length = std::snprintf(text, sizeof text, "largest signed distance: %0.10lf\n", judgement.farthest);
    std::string figures(text, static_cast<std::size_t>(length));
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

bool writeWholeFile(const std::string& path, const std::string& text) {
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (out == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fclose(out) == 0 && written;
}
