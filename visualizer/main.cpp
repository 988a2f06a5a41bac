// checker-visualizer input answer feedback_dir [args] < team_output
#include "checker/judge_with.h"
#include "visualizer/visualizer_contract.h"

int main(int argc, char* argv[]) { judgeWith(visualizerContract, registerVisualizerCmd, argc, argv); }
