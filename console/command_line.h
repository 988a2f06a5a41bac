// Start-up: checker's own command line, input output answer [report
// [-appes]]. Either prints the help text and exits, ends the run as a fail
// with a usage message (a report named over a file of the run among them), or
// records the report settings and binds inf, ouf and ans, in that order,
// before it returns.
#pragma once

[[gnu::cold]] void registerKorvaneCmd(int argc, char* argv[]);
