// The pictures kept under examples/: each is what checker-picture draws for
// its example, drawn afresh by the test that compares them and by the one
// command that writes them (the example_pictures target, docs/testing.md).
#pragma once

#include <string>
#include <utility>
#include <vector>

/// A regular polygon of 10^6 vertices on a circle of radius 10^8, rounded to
/// integers, with the point 0.001 outside the middle of its first edge: the
/// output and the answer. Its 40 MB answer is made here rather than kept.
std::pair<std::string, std::string> millionGon();

/// The examples that keep a picture.svg.
const std::vector<std::string>& picturedExamples();

/// What checker-picture draws for the example kept in `examplesDir`, from its
/// own files (the million-gon's made by millionGon).
std::string drawExamplePicture(const std::string& examplesDir, const std::string& example);
