// The text that "--help" prints; it writes nothing else and opens no file.
#pragma once

void printHelp();
