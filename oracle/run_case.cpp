/*
 * Files go in before the run, and the report comes out before `dir` is destroyed, which deletes
 * the folder.
 */
#include "oracle/run_case.h"

#include "oracle/temp_dir.h"

RunRecord runCase(const std::string& checker, const FuzzCase& fuzzCase, int timeLimitMs) {
    TempDir dir;
    fuzzCase.writeFiles(dir.path());
    std::vector<std::string> argv = {checker};
    for (const std::string& arg : fuzzCase.arguments()) argv.push_back(arg);
    ProcessOptions options;
    options.workDir = dir.path();
    options.timeLimitMs = timeLimitMs;
    RunRecord run;
    run.process = runProcess(argv, options);
    const std::string report = fuzzCase.reportPath();
    // An empty name would resolve to the folder itself, which exists.
    if (!report.empty() && dir.exists(report)) {
        run.reportExists = true;
        run.report = dir.read(report);
    }
    return run;
}
