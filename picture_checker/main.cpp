// checker-picture: its command line is the table pictureHelp, in picture_checker/picture_contract.cpp.
#include "checker/judge_with.h"
#include "picture_checker/picture_contract.h"

int main(int argc, char* argv[]) { judgeWith(pictureContract, registerPictureCmd, argc, argv); }
