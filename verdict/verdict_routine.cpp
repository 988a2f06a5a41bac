#include "harness/globals.h"
#include "verdict/report_file.h"
#include "verdict/result_codes.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

void InStream::quitscr(const char* text) {
    if (resultName.empty()) std::fputs(text, stdout);
}

// Every start-over happens before anything reaches standard output, so each pass
// may rewrite the code and the message freely.
void InStream::quit(int result, const char* msg) {
    std::string message = msg;
    bool reportTried = false;
    // A read error looks like the end of the file to every reader, so a jury's
    // answer that could not be read would otherwise be judged as if it were
    // short or empty, against the contestant.
    if (result != resultFail && ans.file != nullptr && std::ferror(ans.file)) {
        result = resultFail;
        message = "Can not read the answer file (" + ans.fileName + ")";
    }
    for (;;) {
        if (result != resultFail && mode != modeOutput) {
            // A fault found in the jury's files is never the contestant's.
            message += " (" + fileName + ")";
            result = resultFail;
            continue;
        }
        if (result == resultOk && !ouf.seekEof()) {
            result = resultExtraOutput;
            message = "Extra information in the output file";
            continue;
        }
        quitscr(consolePrefix(result));
        if (result == resultExtraOutput) result = resultPresentationError;
        if (!resultName.empty() && !reportTried) {
            // One attempt only: the fail that follows must not try the same path again.
            reportTried = true;
            if (!writeReport(result, message)) {
                result = resultFail;
                message = "Can not write to Result file";
                continue;
            }
        }
        quitscr(message.c_str());
        std::fputs("\n", stdout);
        for (InStream* stream : {&inf, &ouf, &ans}) {
            if (stream->file != nullptr) std::fclose(stream->file);
        }
        if (!resultName.empty()) std::fputs("See file to check exit message\n", stdout);
        std::exit(resultExitCode(result));
    }
}
