// Writes every examples/*/picture.svg afresh, as checker-picture draws it:
// the one command behind the example_pictures target (docs/testing.md).
#include "tests/support/example_pictures.h"

#include <cstdio>
#include <fstream>

// Draws the pictures one after another and prints the path of each once its bytes are flushed. An
// empty drawing or a failed write ends the program with 1, leaving those already drawn in place; a
// wrong number of arguments gives 2.
int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: draw_example_pictures EXAMPLES_DIR\n");
        return 2;
    }
    const std::string examplesDir = argv[1];
    for (const std::string& example : picturedExamples()) {
        const std::string svg = drawExamplePicture(examplesDir, example);
        const std::string path = examplesDir + "/" + example + "/picture.svg";
        std::ofstream out(path, std::ios::binary);
        out << svg;
        if (svg.empty() || !out.flush()) {
            std::fprintf(stderr, "Can not draw %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
