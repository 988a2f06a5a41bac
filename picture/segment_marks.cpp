#include "picture/segment_marks.h"

#include "picture/svg_writing.h"

#include <cmath>

// The left of the direction in the plane, (-dy, dx), is (cy, -cx) of the
// canvas vector (cx, cy), as the canvas's y axis points down.
void appendInnerStrip(std::string& svg, const char* classes, double x1, double y1, double x2, double y2, double width) {
    const double cx = x2 - x1, cy = y2 - y1, length = std::hypot(cx, cy);
    if (!(length > 0)) return;
    const double nx = cy / length * width, ny = -cx / length * width;
    appendPath(svg, classes, {x1, y1, x2, y2, x2 + nx, y2 + ny, x1 + nx, y1 + ny}, true);
}

void shiftInwards(double& x1, double& y1, double& x2, double& y2, double shift) {
    const double cx = x2 - x1, cy = y2 - y1, length = std::hypot(cx, cy);
    if (!(length > 0) || shift == 0) return;
    const double nx = cy / length * shift, ny = -cx / length * shift;
    x1 += nx;
    x2 += nx;
    y1 += ny;
    y2 += ny;
}
