// checker-answer: its command line is the table answerHelp, in answer/answer_command_line.cpp.
#include "answer/answer_command_line.h"

int main(int argc, char* argv[]) { validateAnswerWith(answerContract, registerAnswerCmd, argc, argv); }
