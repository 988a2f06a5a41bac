// checker-picture: judges a test exactly as checker does, prints the verdict
// as its console line, and writes a picture of the verdict with the exact
// region of the answer shaded. It exits 0 when
// the picture was written, whatever the verdict, and 2 with the reason on
// standard error when the call was bad or the picture could not be written.
#pragma once

#include "picture/drawing_contract.h"

#include <string>

constexpr int pictureNotWritten = 2;

class PictureContract : public DrawingContract {
public:
    void usePicturePath(const std::string& path) { path_ = path; }
    [[noreturn]] void tell(int result, const std::string& message) override;

private:
    std::string path_;
};

extern PictureContract pictureContract;

/// Checks the call `INPUT OUTPUT ANSWER PICTURE.svg` and binds inf, ouf and ans.
void registerPictureCmd(int argc, char* argv[]);
