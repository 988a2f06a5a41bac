/*
 * Parses an SVG text with libxml2 and flattens its tree into lists that tests can check for
 * overlaps and numbers. readSvg takes the canvas size from the root, then walk goes through the
 * elements in document order and fills one shared SvgPicture. Text boxes are estimated from
 * character counts and arrowhead boxes from a path's last segment, as nothing is rendered.
 */
#include "tests/support/svg_reading.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <sstream>

namespace {

// A missing attribute reads as "", which atof turns into 0. The copy that xmlGetProp returns
// belongs to the caller, hence xmlFree.
std::string attribute(xmlNodePtr node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (value == nullptr) return "";
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

// Compares whole words, so the class "far" does not count as "f".
bool hasClass(const std::string& classes, const std::string& name) {
    std::istringstream words(classes);
    for (std::string word; words >> word;) {
        if (word == name) return true;
    }
    return false;
}

// Bytes of the form 10xxxxxx continue a character and are not counted: "aé" is three bytes, gives
// 2 and sets `ascii` to 1.
std::size_t codePoints(const std::string& utf8, std::size_t& ascii) {
    std::size_t count = 0;
    ascii = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xc0) != 0x80) ++count;
        if (c < 0x80) ++ascii;
    }
    return count;
}

// The points of an "M x y L x y ..." path.
std::vector<double> pathPoints(const std::string& d) {
    std::vector<double> points;
    const char* at = d.c_str();
    while (*at != '\0') {
        if (*at == 'M' || *at == 'L' || *at == ' ' || *at == 'z') {
            ++at;
            continue;
        }
        char* end = nullptr;
        points.push_back(std::strtod(at, &end));
        // No progress means a character that strtod cannot read; without this stop the loop would
        // never end.
        if (end == at) break;
        at = end;
    }
    return points;
}

// The box of a triangle whose tip is the path's last point, `size` long and `size` wide, pointing
// along the last segment. It needs at least two points. For 0 0 10 0 and size 10 the tip is (10,
// 0), the base corners are (0, 5) and (0, -5), and the box is 0, -5, 10, 5.
SvgBox arrowhead(const std::vector<double>& p, double size) {
    const std::size_t n = p.size();
    const double x = p[n - 2], y = p[n - 1], dx = x - p[n - 4], dy = y - p[n - 3];
    const double length = std::hypot(dx, dy), ux = dx / length, uy = dy / length;
    const double bx = x - ux * size, by = y - uy * size, hx = -uy * size / 2, hy = ux * size / 2;
    return {std::min({x, bx + hx, bx - hx}), std::min({y, by + hy, by - hy}), std::max({x, bx + hx, bx - hx}),
            std::max({y, by + hy, by - hy})};
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The numbers written in a text: -?D+(.D+)?(e[+-]D+)?, standing alone, so that
// "\x01" holds none and "#10" holds 10.
std::vector<std::string> numbersIn(const std::string& text) {
    std::vector<std::string> numbers;
    const auto digitsFrom = [&](std::size_t at) {
        while (at < text.size() && isDigit(text[at])) ++at;
        return at;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool negative = text[at] == '-' && at + 1 < text.size() && isDigit(text[at + 1]);
        if (!isDigit(text[at]) && !negative) continue;
        const char before = at == 0 ? ' ' : text[at - 1];
        std::size_t end = digitsFrom(at + (negative ? 1 : 0));
        // Digits glued to what precedes them are skipped as a run, so "3-4" yields only 3: the
        // minus follows a digit. The loop's own step moves past `end - 1`.
        if (std::isalnum(static_cast<unsigned char>(before)) || before == '.' || before == '+' || before == '\\') {
            at = end - 1;
            continue;
        }
        // A dot belongs to the number only when a digit follows, so "5." at the end of a sentence
        // gives 5.
        if (end + 1 < text.size() && text[end] == '.' && isDigit(text[end + 1])) end = digitsFrom(end + 1);
        if (end + 2 < text.size() && text[end] == 'e' && (text[end + 1] == '+' || text[end + 1] == '-') &&
            isDigit(text[end + 2])) {
            end = digitsFrom(end + 2);
        }
        numbers.push_back(text.substr(at, end - at));
        at = end - 1;
    }
    return numbers;
}

// Siblings are taken by the loop and children by recursion.
void walk(xmlNodePtr node, SvgPicture& picture) {
    for (; node != nullptr; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) continue;
        const std::string name(reinterpret_cast<const char*>(node->name));
        const std::string classes = attribute(node, "class");
        if (name == "text") {
            xmlChar* content = xmlNodeGetContent(node);
            SvgText text{reinterpret_cast<const char*>(content), {}};
            xmlFree(content);
            const bool bold = hasClass(classes, "cap");
            const double size = bold ? 16 : 13;
            std::size_t ascii = 0;
            const std::size_t all = codePoints(text.content, ascii);
            // Ten ASCII characters at size 13 take 13 * 0.62 * 10 = 80.6.
            const double width = size * ((bold ? 0.68 : 0.62) * ascii + 1.0 * (all - ascii));
            const double x = std::atof(attribute(node, "x").c_str()), y = std::atof(attribute(node, "y").c_str());
            // `y` is the baseline and grows downwards, so the box reaches 0.8 of the size above it
            // and a quarter below.
            text.box = {x, y - 0.8 * size, x + width, y + 0.25 * size};
            for (const std::string& number : numbersIn(text.content)) picture.numbers.push_back(number);
            picture.texts.push_back(text);
            // The content already includes the text of nested elements, so going into them would
            // count it twice.
            continue;
        }
        // A path directly inside a marker is the shape of the arrowhead itself, not a line of the
        // picture.
        if (name == "path" && node->parent != nullptr &&
            std::strcmp(reinterpret_cast<const char*>(node->parent->name), "marker") != 0) {
            SvgPath path{classes, pathPoints(attribute(node, "d"))};
            const bool marked = hasClass(classes, "s") || hasClass(classes, "f") || hasClass(classes, "far");
            if (marked && path.points.size() >= 4) {
                picture.arrowheads.push_back(arrowhead(path.points, hasClass(classes, "w") ? 14 : 10));
            }
            picture.paths.push_back(path);
        }
        if (name == "circle") ++picture.circles;
        if (name == "clipPath" && attribute(node, "id") == "inset") picture.hasInset = true;
        walk(node->children, picture);
    }
}

}  // namespace

std::string SvgPicture::allText() const {
    std::string all;
    for (const SvgText& text : texts) all += text.content + "\n";
    return all;
}

std::optional<SvgPicture> readSvg(const std::string& bytes) {
    // No network access, no messages on standard error for malformed input, and no built-in size
    // limits of the parser.
    xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "v.svg", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
    if (doc == nullptr) return std::nullopt;
    SvgPicture picture;
    xmlNodePtr root = xmlDocGetRootElement(doc);
    picture.width = std::atof(attribute(root, "width").c_str());
    picture.height = std::atof(attribute(root, "height").c_str());
    walk(root->children, picture);
    xmlFreeDoc(doc);
    return picture;
}
