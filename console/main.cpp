// checker, the contract of ejudge-style judges: its command line is the table
// checkerHelp, in console/usage_text.h.
#include "checker/judge_with.h"
#include "console/command_line.h"
#include "console/console_contract.h"

int main(int argc, char* argv[]) { judgeWith(consoleContract, registerKorvaneCmd, argc, argv); }
