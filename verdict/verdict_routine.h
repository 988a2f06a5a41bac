// The verdict routine. Every run but one that prints help ends here: the
// final result and message are settled by the same rules whatever contract
// tells them, and the running contract then tells them and ends the process.
#pragma once

#include "stream/in_stream.h"

class VerdictContract;

/// Ends the run with `result` (0 to 3) and `message`, said on `stream`; a
/// long message is best moved in, as it is told without a copy. A
/// result other than a fail on a jury's file becomes a fail that names the
/// file; an answer that could not be read is a fail; an accepted output with
/// more than blanks left is a presentation error. Never returns. Runs once,
/// so it is marked cold: built for size, and in less of the compiler's time
/// for the judges that compile the single file at every submission.
[[noreturn, gnu::cold]] void quit(InStream& stream, int result, std::string message);

/// Makes `contract` the one that tells the verdict, and the routine the one
/// that ends a run a stream stops: the first step of every run.
void installContract(VerdictContract& contract);
