// checker-answer-icpc input_file [segments_in_input] [point_line=TEXT] [loose_layout] < answer_file
#include "answer_icpc/answer_icpc_contract.h"

int main(int argc, char* argv[]) { validateAnswerWith(answerIcpcContract, registerAnswerIcpcCmd, argc, argv); }
