#include "console/console_contract.h"

#include "console/report_file.h"
#include "console/report_settings.h"
#include "harness/files_apart.h"
#include "verdict/number_text.h"
#include "verdict/result_codes.h"
#include "verdict/whole_file.h"

#include <cstdio>

ConsoleContract consoleContract;

namespace {

// checker's own statuses, those of the ejudge-style judges.
constexpr ExitStatuses checkerStatuses = {0, 5, 4, 6};

// Writes `text` to standard output, only when no report file is named.
void quitscr(const char* text) {
    if (resultName.empty()) std::fputs(text, stdout);
}

[[noreturn]] void tellOnConsole(int result, const std::string& message) {
    quitscr(consolePrefix(result));
    quitscr(message.c_str());
    std::fputs("\n", stdout);
    if (!resultName.empty()) std::fputs("See file to check exit message\n", stdout);
    endRun(checkerStatuses.of(result));
}

}  // namespace

void ConsoleContract::notePoint(const PointJudgement& judgement) {
    std::fputs((fixedText(judgement.counted, 10) + "\n").c_str(), stderr);
}

// A report file that cannot be written turns the verdict into a fail; nothing
// has reached standard output before that, so the fail is told in full. The
// report is tried once: the fail is not written to the same path again. One
// that is a file the run reads (through /dev/fd, named only once it is open)
// is the usage fail, told on the console as the command line tells it.
void ConsoleContract::tell(int result, const std::string& message) {
    if (!resultName.empty()) {
        if (const auto twice = writtenOverJudgedStream({"the report file", resultName.c_str()})) {
            resultName.clear();
            tellOnConsole(resultFail, *twice);
        }
        std::string why;
        if (!writeReport(result, message, why)) tellOnConsole(resultFail, "Can not write to Result file" + becauseOf(why));
    }
    tellOnConsole(result, message);
}
