#include "verdict/verdict_routine.h"

#include "harness/globals.h"
#include "harness/standard_output.h"
#include "verdict/result_codes.h"
#include "verdict/verdict_contract.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

// Every main picks its contract before anything can end the run, so the
// routine names no contract and a single file holds only its own.
VerdictContract* verdictContract = nullptr;

void quit(InStream& stream, int result, std::string message) {
    // A message can quote a token of many megabytes. It is the routine's own,
    // moved in and told as it stands: the quote leaves room for the file's
    // name, which is appended in place, so the message is never copied.
    // A read error looks like the end of the file to every reader, so a jury's
    // answer that could not be read would otherwise be judged as if it were
    // short or empty, against the contestant.
    if (result != resultFail && ans.file != nullptr && std::ferror(ans.file)) {
        result = resultFail;
        message = "Can not read the answer file (" + ans.fileName + ")";
    }
    if (result != resultFail && stream.mode != modeOutput) {
        // A fault found in the jury's files is never the contestant's.
        message.append(" (").append(stream.fileName).append(")");
        result = resultFail;
    }
    // Extra output is told as a presentation error, in every contract.
    if (result == resultOk && !ouf.seekEof()) {
        result = resultPresentationError;
        message = "Extra information in the output file";
    }
    // Likewise an output that could not be read (a folder, a failing disk) was
    // judged on what it seemed to hold; that is the system's fault, too.
    if (result != resultFail && ouf.file != nullptr && std::ferror(ouf.file)) {
        result = resultFail;
        message = "Can not read the output file (" + ouf.fileName + ")";
    }
    verdictContract->tell(result, message);
    // Every contract ends the process; one that returned must not let the run go on.
    std::abort();
}

namespace {

[[noreturn]] void quitOnStream(InStream& stream, StreamStop stop, std::string&& message) {
    quit(stream, stop == StreamStop::refused ? resultPresentationError : resultFail, std::move(message));
}

}  // namespace

void installContract(VerdictContract& contract) {
    verdictContract = &contract;
    streamStopHandler = quitOnStream;
}

void endRun(int status) { endRun(status, status, standardOutputLost); }

void endRun(int status, int lostStatus, const char* reason) {
    for (InStream* stream : {&inf, &ouf, &ans}) {
        if (stream->file != nullptr) std::fclose(stream->file);
    }
    exitClosingOutput(status, lostStatus, reason);
}
