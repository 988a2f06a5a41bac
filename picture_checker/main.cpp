// checker-picture INPUT OUTPUT ANSWER PICTURE.svg
#include "checker/judge_with.h"
#include "picture_checker/picture_contract.h"

int main(int argc, char* argv[]) { judgeWith(pictureContract, registerPictureCmd, argc, argv); }
