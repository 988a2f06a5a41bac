// checker-answer ANSWER [--output OUT] [--segments FILE] [--picture PIC.svg] [--strict] [--layout]
#include "answer/answer_command_line.h"

int main(int argc, char* argv[]) { validateAnswerWith(answerContract, registerAnswerCmd, argc, argv); }
