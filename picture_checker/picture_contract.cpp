#include "picture_checker/picture_contract.h"

#include "harness/bind_files.h"
#include "harness/files_apart.h"
#include "harness/help_and_version.h"
#include "picture/exact_region_shade.h"
#include "region/deepest_point.h"
#include "region/emptying_segments.h"
#include "verdict/result_codes.h"
#include "verdict/verdict.h"
#include "verdict/whole_file.h"

#include <cstdio>
#include <new>
#include <optional>
#include <string>

namespace {

constexpr ExitHelp pictureExits[] = {
    {0, "the picture is written, whatever the verdict (the console line says it)"},
    {pictureNotWritten, "a bad call, or a picture that cannot be written (the reason on\nstandard error)"},
};

// The segments that alone leave no point, and the linear program's best
// point. The judging's segments are the answer's own storage, held to the
// end of the run: the program shuffles them in place and puts them back.
void explainEmptyRegion(PictureAdditions& additions, const PointJudgement& j, const Region& region) {
    std::int32_t* segments = const_cast<std::int32_t*>(j.segments);
    const DeepestPoint deepest = findDeepestPoint(segments, j.segmentCount);
    additions.emptying = findEmptyingSegments(region, &deepest, segments, j.segmentCount).list();
    if (!deepest.unbounded) {
        additions.deepest = PlanePoint{static_cast<double>(deepest.x), static_cast<double>(deepest.y)};
    }
}

}  // namespace

const CommandHelp pictureHelp = {
    "checker-picture",
    "INPUT OUTPUT ANSWER PICTURE.svg",
    "Judges the test exactly as checker does, prints checker's console line and\n"
    "writes the picture of the verdict, with the answer's exact region shaded,\n"
    "to PICTURE.svg. INPUT is not read.\n",
    {},
    nullptr,
    pictureExits,
    "docs/picture.md",
};

PictureContract pictureContract({true, pictureNotWritten, FailedWrite::keepOld});

void PictureContract::tell(int result, const std::string& message) {
    // Through /dev/fd the picture may name a file read only once it is open,
    // past the command line's check: the same usage fail.
    const auto twice = path_.empty() ? std::nullopt : writtenOverJudgedStream({"the picture", path_.c_str()});
    if (path_.empty() || twice) {
        std::fprintf(stderr, "%s\n", twice ? twice->c_str() : message.c_str());
        endRun(form_.notWrittenStatus);
    }
    // The exact region costs several times the judging: affordable here, not
    // in the feedback picture that checker-icpc draws on every judged test.
    // Drawing it can take more memory than the judging did; that is a picture
    // not written, told here, since the run's frame would only draw it again.
    std::string svg;
    try {
        std::optional<ExactRegionShade> region;
        PictureAdditions additions;
        if (const PointJudgement* j = judgement()) {
            region.emplace(j->segments, j->segmentCount);
            additions.region = &*region;
            if (region->kind() == RegionKind::empty) explainEmptyRegion(additions, *j, region->region());
        }
        svg = picture(result, additions);
    } catch (const std::bad_alloc&) {
        std::fputs("Not enough memory to draw the picture\n", stderr);
        endRun(form_.notWrittenStatus);
    }
    std::string why;
    if (!writeWholeFile(path_, svg, form_.onFailedWrite, why)) {
        std::fprintf(stderr, "Can not write the picture to \"%s\"%s\n", path_.c_str(), becauseOf(why).c_str());
        endRun(form_.notWrittenStatus);
    }
    if (form_.consoleLine) {
        std::fputs(consolePrefix(result), stdout);
        std::fputs(message.c_str(), stdout);
        std::fputs("\n", stdout);
    }
    endRun(0);
}

void registerPictureCmd(int argc, char* argv[]) {
    answerHelpOrVersion(argc, argv, pictureHelp);
    if (argc != 5) {
        // A jury's tool, called by hand: what is wrong first, then the call.
        quit(resultFail, "4 arguments expected, " + std::to_string(argc - 1) + " given\n" + usageLine(pictureHelp));
    }
    if (argv[4][0] == '\0') quit(resultFail, "Can not write the picture to \"\": the path is empty");
    if (const auto twice = writtenOverJudgedFile(argv[1], argv[2], argv[3], {{"the picture", argv[4]}})) {
        quit(resultFail, *twice);
    }
    pictureContract.usePicturePath(argv[4]);
    bindFiles(argv[1], argv[2], argv[3]);
}
