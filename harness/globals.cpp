/*
 * Definition order here is construction order: the three streams, then the name.
 */
#include "harness/globals.h"

InStream inf;
InStream ouf;
InStream ans;
std::string checkerName = "untitled checker";
