// A picture kept beside an example goes stale silently when the drawing
// changes; docs/picture.md shows it.
#include "tests/support/example_pictures.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string, not
// an error.
std::string exampleFile(const std::string& example, const std::string& name) {
    std::ifstream in(std::string(EXAMPLES_DIR) + "/" + example + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ExamplePictures, AreWhatCheckerPictureDrawsToday) {
    for (const std::string& example : picturedExamples()) {
        const std::string drawn = drawExamplePicture(EXAMPLES_DIR, example);
        // Without this stop, an empty drawing would equal a missing picture.svg, which also reads
        // as empty, and pass.
        ASSERT_FALSE(drawn.empty()) << example;
        // Comparing inside EXPECT_TRUE keeps both pictures' text out of the failure message.
        EXPECT_TRUE(drawn == exampleFile(example, "picture.svg"))
            << "examples/" << example << "/picture.svg is not what checker-picture draws; write it afresh with "
            << "cmake --build <build folder> --target example_pictures";
    }
}

}  // namespace
