// checker-cms: its command line is the table cmsHelp, in cms/cms_contract.cpp.
#include "checker/judge_with.h"
#include "cms/cms_contract.h"

int main(int argc, char* argv[]) { judgeWith(cmsContract, registerCmsCmd, argc, argv); }
