// checker's usage, as a bad call's message and the help text both show it.
#pragma once

constexpr char usageHead[] = "Program must be run with the following arguments: ";
constexpr char usagePattern[] = "<input-file> <output-file> <answer-file> [<report-file> [<-appes>]]";
