// A box of the plane, as the judging and the pictures take it.
#pragma once

#include "task/float_math.h"

/// A box of the plane, such as the one of an answer's segments.
struct PlaneBox {
    double minX = float_math::infinity, minY = float_math::infinity, maxX = -float_math::infinity,
           maxY = -float_math::infinity;
    bool empty() const { return minX > maxX; }
    void add(double x, double y) {
        minX = float_math::smaller(minX, x);
        maxX = float_math::larger(maxX, x);
        minY = float_math::smaller(minY, y);
        maxY = float_math::larger(maxY, y);
    }
};
