#include "harness/globals.h"

const std::string outcomes[4] = {"accepted", "wrong-answer", "presentation-error", "fail"};
InStream inf;
InStream ouf;
InStream ans;
std::string resultName;
bool appesMode = false;
std::string checkerName = "untitled checker";
