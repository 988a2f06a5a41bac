// checker <input-file> <output-file> <answer-file> [<report-file> [-appes|-APPES]]
#include "checker/judge_with.h"
#include "console/command_line.h"
#include "console/console_contract.h"

int main(int argc, char* argv[]) { judgeWith(consoleContract, registerKorvaneCmd, argc, argv); }
