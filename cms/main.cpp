// checker-cms input correct_output contestant_output
#include "checker/judge_with.h"
#include "cms/cms_contract.h"

int main(int argc, char* argv[]) { judgeWith(cmsContract, registerCmsCmd, argc, argv); }
