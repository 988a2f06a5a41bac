// Small tests of the task for the picture tests: a square of four segments,
// a point inside it and one outside.
#pragma once

constexpr char squareAnswer[] = "inside\n4\n0 0 10 0\n10 0 10 10\n10 10 0 10\n0 10 0 0\n";
constexpr char pointInside[] = "inside\n5 5\n";
constexpr char pointOutside[] = "inside\n15 5\n";
constexpr char malformedPoint[] = "inside\nabc\n";
constexpr char malformedAnswer[] = "inside\nxyz\n";
constexpr char tooFarMessage[] = "Given point is too far from nearest answer-point";
