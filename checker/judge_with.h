// The whole run of every executable that judges an output, all but the answer
// validators: its own command line, then the answer check, with the verdict
// told by its own contract. Never returns.
#pragma once

#include "verdict/verdict_contract.h"

using RegisterCommandLine = void (*)(int argc, char* argv[]);

[[noreturn]] void judgeWith(VerdictContract& contract, RegisterCommandLine registerCmd, int argc, char* argv[]);
