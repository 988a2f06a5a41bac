// checker-answer-icpc: its command line is the table answerIcpcHelp, in answer_icpc/answer_icpc_command_line.cpp.
#include "answer_icpc/answer_icpc_contract.h"

int main(int argc, char* argv[]) { validateAnswerWith(answerIcpcContract, registerAnswerIcpcCmd, argc, argv); }
