#include "harness/globals.h"

InStream inf;
InStream ouf;
InStream ans;
std::string resultName;
bool appesMode = false;
std::string checkerName = "untitled checker";
