/*
 * Until the command line sets them, verdicts go to the console.
 */
#include "console/report_settings.h"

std::string resultName;
bool appesMode = false;
