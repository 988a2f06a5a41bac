// checker-icpc input_file answer_file feedback_dir [flags...] < team_output
#include "checker/judge_with.h"
#include "icpc/icpc_contract.h"

int main(int argc, char* argv[]) { judgeWith(icpcContract, registerIcpcCmd, argc, argv); }
