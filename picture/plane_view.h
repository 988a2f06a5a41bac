// How a view puts the plane on the canvas, for the main view, the inset and
// the region's shade alike: the point (worldX, worldY) at (canvasX, canvasY),
// `scale` canvas units a unit, the canvas's y axis down. Offsets are taken from
// the view's world point before scaling, so that a point 0.001 off a line 10^8
// away from the origin keeps its place.
#pragma once

struct PlaneView {
    double canvasX, canvasY, worldX, worldY, scale;

    double toCanvasX(double x) const { return canvasX + (x - worldX) * scale; }
    double toCanvasY(double y) const { return canvasY - (y - worldY) * scale; }
    double toPlaneX(double x) const { return worldX + (x - canvasX) / scale; }
    double toPlaneY(double y) const { return worldY - (y - canvasY) / scale; }
};
