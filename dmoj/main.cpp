// checker-dmoj input output answer
#include "checker/judge_with.h"
#include "dmoj/dmoj_contract.h"

int main(int argc, char* argv[]) { judgeWith(dmojContract, registerDmojCmd, argc, argv); }
