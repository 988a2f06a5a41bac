// A picture of a verdict read back as a jury's eye would take it: the canvas,
// each text with the box its glyphs take, each arrowhead with its box, parsed
// by a real XML parser. The text boxes use a font's widest common glyphs
// (0.62 em for ASCII, a full em for anything else), so a box that passes here
// holds the rendered text.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct SvgBox {
    double left, top, right, bottom;
    bool overlaps(const SvgBox& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

struct SvgText {
    std::string content;  // as UTF-8, entities decoded
    SvgBox box;
};

struct SvgPath {
    std::string classes;
    std::vector<double> points;  // x y x y ... of an M/L path
};

struct SvgPicture {
    double width = 0, height = 0;
    std::vector<SvgText> texts;
    std::vector<SvgPath> paths;
    std::vector<SvgBox> arrowheads;  // of every path that ends in a marker
    int circles = 0;
    bool hasInset = false;
    std::vector<std::string> numbers;  // every number written inside a text

    /// Every text of the picture, one after the other with a line feed.
    std::string allText() const;
};

/// Parses the picture; none when it is not well-formed XML.
std::optional<SvgPicture> readSvg(const std::string& bytes);
