// checker-picture: judges a test exactly as checker does, prints the verdict
// as its console line, and writes a picture of the verdict. It exits 0 when
// the picture was written, whatever the verdict, and 2 with the reason on
// standard error when the call was bad or the picture could not be written.
#pragma once

#include "picture/verdict_picture.h"
#include "verdict/verdict_contract.h"

#include <optional>
#include <string>

constexpr int pictureNotWritten = 2;

class PictureContract : public VerdictContract {
public:
    void usePicturePath(const std::string& path) { path_ = path; }
    SegmentObserver* segmentObserver(double x, double y) override { return picture_.observerFor(x, y); }
    void noteFirstLines(const std::string& expected, const std::string& found, bool same) override {
        picture_.noteFirstLines(expected, found, same);
    }
    void notePoint(const PointJudgement& judgement) override { judgement_ = judgement; }
    [[noreturn]] void tell(int result, const std::string& message) override;

private:
    std::string path_;
    std::optional<PointJudgement> judgement_;
    PictureOfJudging picture_;
};

extern PictureContract pictureContract;

/// Checks the call `INPUT OUTPUT ANSWER PICTURE.svg` and binds inf, ouf and ans.
void registerPictureCmd(int argc, char* argv[]);
