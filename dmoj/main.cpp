// checker-dmoj: its command line is the table dmojHelp, in dmoj/dmoj_contract.cpp.
#include "checker/judge_with.h"
#include "dmoj/dmoj_contract.h"

int main(int argc, char* argv[]) { judgeWith(dmojContract, registerDmojCmd, argc, argv); }
