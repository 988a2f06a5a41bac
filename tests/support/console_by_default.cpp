// The tests that run the readers and the verdict routine in-process have no
// main of the checker's to pick a contract: their verdicts are told on the
// console, as checker tells them.
#include "console/console_contract.h"
#include "verdict/verdict_routine.h"

namespace {

[[maybe_unused]] const bool consoleByDefault = (installContract(consoleContract), true);

}  // namespace
