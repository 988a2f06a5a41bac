// Where a picture's labels go: near what they name, inside their area, clear
// of the arrowheads, the marks and the labels placed before, each on a
// background of its own so that lines under it do not strike it through.
#pragma once

#include "picture/picture_text.h"

#include <string>
#include <vector>

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool holds(const Box& inner) const {
        return left <= inner.left && inner.right <= right && top <= inner.top && inner.bottom <= bottom;
    }
    Box grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
};

/// The box of a text whose baseline starts at the origin, its background included.
Box textBox(double width, double fontSize);

/// The box of an arrowhead of `size` whose tip is at (x, y), pointing along (dx, dy).
Box arrowheadBox(double x, double y, double dx, double dy, double size);

class LabelPlacer {
public:
    explicit LabelPlacer(const Box& area) : area_(area) {}
    void avoid(const Box& box) { avoided_.push_back(box); }
    /// Avoids the stroke from (x1, y1) to (x2, y2), as small boxes along it.
    void avoidLine(double x1, double y1, double x2, double y2);
    /// Writes the text near (x, y) on its background, at the nearest spot
    /// inside the area that is clear of everything avoided (the least covered
    /// one when none is), and avoids it from then on. `classes` may be empty.
    void place(std::string& svg, double x, double y, const TextRun& text, double fontSize, const char* classes);
    /// Whether the box is clear of everything avoided and inside the area.
    bool clear(const Box& box) const { return area_.holds(box) && covered(box) == 0; }
    /// Writes the text on its background with the box's top left corner at
    /// (left, top), wherever that is, and avoids it from then on.
    void placeAt(std::string& svg, double left, double top, const TextRun& text, double fontSize, const char* classes);

private:
    double covered(const Box& box) const;

    Box area_;
    std::vector<Box> avoided_;
};
