// checker-icpc: its command line is the table icpcHelp, in icpc/icpc_command_line.cpp.
#include "checker/judge_with.h"
#include "icpc/icpc_contract.h"

int main(int argc, char* argv[]) { judgeWith(icpcContract, registerIcpcCmd, argc, argv); }
