#include "verdict/verdict_contract.h"

#include "harness/globals.h"
#include "verdict/result_codes.h"
#include "verdict/console_contract.h"
#include "verdict/refusal_hook.h"

#include <cstdlib>
#include <initializer_list>

void closeStreams() {
    for (InStream* stream : {&inf, &ouf, &ans}) {
        if (stream->file != nullptr) std::fclose(stream->file);
    }
}

// Deciding the verdict: whatever contract tells it, the result and the message
// are settled here, by the same rules.
RefusalHook refusalHook = nullptr;

void InStream::quit(int result, const char* msg) {
    if (refusalHook != nullptr) refusalHook(result, msg);
    std::string message = msg;
    // A read error looks like the end of the file to every reader, so a jury's
    // answer that could not be read would otherwise be judged as if it were
    // short or empty, against the contestant.
    if (result != resultFail && ans.file != nullptr && std::ferror(ans.file)) {
        result = resultFail;
        message = "Can not read the answer file (" + ans.fileName + ")";
    }
    if (result != resultFail && mode != modeOutput) {
        // A fault found in the jury's files is never the contestant's.
        message += " (" + fileName + ")";
        result = resultFail;
    }
    if (result == resultOk && !ouf.seekEof()) {
        result = resultExtraOutput;
        message = "Extra information in the output file";
    }
    verdictContract->tell(result, message);
    // Every contract ends the process; one that returned must not let the run go on.
    std::abort();
}

ConsoleContract consoleContract;
VerdictContract* verdictContract = &consoleContract;
