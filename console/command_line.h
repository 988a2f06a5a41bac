// Start-up: the command line of a judging system's run. Either prints the help
// text and exits, ends the run as a fail with a usage message, or records the
// report settings and binds inf, ouf and ans, in that order, before it returns.
#pragma once

[[gnu::cold]] void registerKorvaneCmd(int argc, char* argv[]);
