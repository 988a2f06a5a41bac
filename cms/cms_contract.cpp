#include "cms/cms_contract.h"

#include "harness/bind_files.h"
#include "verdict/bounded_text.h"
#include "verdict/result_codes.h"
#include "verdict/verdict.h"

#include <cstdio>

CmsContract cmsContract;

void CmsContract::tell(int result, const std::string& message) {
    const std::string line = boundedVerdictLine(result, message);
    if (result != resultFail) {
        std::fputs(result == resultOk ? "1.0\n" : "0.0\n", stdout);
        std::fputs(result == resultOk ? "translate:success\n" : "translate:wrong\n", stderr);
    }
    std::fputs(line.c_str(), stderr);
    endRun(resultRow(result).cmsStatus);
}

void registerCmsCmd(int argc, char* argv[]) {
    if (argc != 4) quit(resultFail, "Usage: checker-cms input correct_output contestant_output");
    bindFiles(argv[1], argv[3], argv[2]);
}
