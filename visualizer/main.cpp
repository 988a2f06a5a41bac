// checker-visualizer: its command line is the table visualizerHelp, in visualizer/visualizer_contract.cpp.
#include "checker/judge_with.h"
#include "visualizer/visualizer_contract.h"

int main(int argc, char* argv[]) { judgeWith(visualizerContract, registerVisualizerCmd, argc, argv); }
