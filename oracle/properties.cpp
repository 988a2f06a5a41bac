/*
 * Judges a finished run against the rules and returns one text for each that it broke. A timeout,
 * a signal or an unknown exit status ends the judging at once, since no message can be expected
 * then. Otherwise readMessage recovers the message from standard output or the report, and the
 * checks go on from a missing output through a missing, empty or malformed answer to the first
 * lines. Each of these stages returns early, so a later one may rely on the earlier ones not
 * applying.
 */
#include "oracle/properties.h"

#include "oracle/answer_model.h"

#include <libxml/parser.h>
#include <cstring>
#include <regex>

namespace {

// Null marks a status outside the four. brokenProperties tests for it before readMessage makes a
// std::string of the result, which must not be done with a null pointer.
const char* prefixFor(int status) {
    switch (status) {
        case 0: return "ok ";
        case 5: return "wrong answer ";
        case 4: return "wrong output format ";
        case 6: return "FAIL ";
    }
    return nullptr;
}

const char* outcomeFor(int status) {
    switch (status) {
        case 0: return "accepted";
        case 5: return "wrong-answer";
        case 4: return "presentation-error";
        case 6: return "fail";
    }
    return nullptr;
}

bool endsWith(const std::string& text, const std::string& tail) {
    // The size test comes first, so the unsigned subtraction cannot wrap.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// compare cuts its range at the end of the text, so a text shorter than the head is simply
// unequal.
bool startsWith(const std::string& text, const std::string& head) { return text.compare(0, head.size(), head) == 0; }

// Undoes the report's escaping; the bytes it replaced by full stops stay so.
std::string unescaped(const std::string& text) {
    // A single pass that never looks again at what it produced: "&amp;lt;" becomes "&lt;" and not
    // "<". No entity is the beginning of another, so their order does not matter.
    static const std::pair<const char*, char> entities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, byte] : entities) {
            if (text.compare(i, std::strlen(entity), entity) == 0) {
                plain.push_back(byte);
                i += std::strlen(entity);
                replaced = true;
                break;
            }
        }
        if (!replaced) plain.push_back(text[i++]);
    }
    return plain;
}

bool parsesAsXml(const std::string& bytes) {
    // The options keep libxml2 off the network and stop it printing errors of its own. Recovery is
    // not asked for, so a report that is not well-formed gives null.
    xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "report.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) return false;
    xmlFreeDoc(doc);
    return true;
}

class Checks {
public:
    // Notes the failure and lets the caller go on, so one run can report several broken
    // properties.
    void expect(bool holds, const std::string& what) {
        if (!holds) broken.push_back(what);
    }
    std::vector<std::string> broken;
};

// The verdict's message, from whichever channel carried it; false when none could.
bool readMessage(const FuzzCase& fuzzCase, const RunRecord& run, int status, Checks& checks, std::string& message) {
    const std::string& out = run.process.out;
    if (fuzzCase.reportPath().empty()) {
        const std::string prefix = prefixFor(status);
        // The first newline must also be the last byte, which rules out a second line.
        checks.expect(startsWith(out, prefix) && endsWith(out, "\n") &&
                          out.find('\n') == out.size() - 1,
                      "standard output is not one verdict line: " + out.substr(0, 200));
        // Drops the prefix and the final newline: "ok 5\n" has 5 bytes and a prefix of 3, which
        // leaves 5 - 3 - 1 = 1 byte, "5". This is done even when the check above failed, so that
        // the later checks still have a message to look at.
        if (out.size() > prefix.size()) message = out.substr(prefix.size(), out.size() - prefix.size() - 1);
        return true;
    }
    checks.expect(out == "\nSee file to check exit message\n", "standard output with a report file: " + out.substr(0, 200));
    if (fuzzCase.reportUnwritable) {
        checks.expect(status == 6, "an unwritable report did not end as a fail");
        checks.expect(!run.reportExists, "a report appeared in a missing folder");
        return false;
    }
    if (!run.reportExists) {
        checks.expect(false, "no report file");
        return false;
    }
    if (fuzzCase.report == FuzzCase::plain) {
        message = run.report;
        return true;
    }
    // outcomeFor knows the same four statuses as prefixFor, so it cannot return null here.
    const std::string head = std::string("<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"") +
                             outcomeFor(status) + "\">";
    const std::string tail = "</result>\n";
    // The size test keeps head and tail from sharing bytes, so the length computed for the message
    // below cannot wrap.
    const bool framed = startsWith(run.report, head) && endsWith(run.report, tail) &&
                        run.report.size() >= head.size() + tail.size() &&
                        run.report.find('\n') == run.report.size() - 1;
    checks.expect(framed, "XML report is not one element with the outcome of the status: " + run.report.substr(0, 200));
    checks.expect(parsesAsXml(run.report), "XML report does not parse");
    if (framed) message = unescaped(run.report.substr(head.size(), run.report.size() - head.size() - tail.size()));
    return framed;
}

}  // namespace

std::vector<std::string> brokenProperties(const FuzzCase& fuzzCase, const RunRecord& run) {
    Checks checks;
    const ProcessResult& p = run.process;
    if (p.timedOut) return {"took longer than a second"};
    if (!p.exited) return {"ended by signal " + std::to_string(p.signal) + "\n" + p.err.substr(0, 4000)};
    const int status = p.exitStatus;
    if (prefixFor(status) == nullptr) return {"exit status " + std::to_string(status)};

    // regex_match must cover the whole text: "0.5000000000\n" passes, while a second line, nine
    // decimals or "-inf" does not.
    static const std::regex distanceLine("(-?[0-9]+\\.[0-9]{10}|inf)\n");
    checks.expect(p.err.empty() || std::regex_match(p.err, distanceLine),
                  "standard error is not one distance line: " + p.err.substr(0, 4000));

    std::string message;
    if (!readMessage(fuzzCase, run, status, checks, message)) return checks.broken;

    // Only a first-line mismatch can carry the contestant's own bytes into the message.
    checks.expect(!endsWith(message, " (ans.txt)") || startsWith(message, "expected ") || status == 6,
                  "a fault named in the answer file is not a fail");
    if (fuzzCase.outputMissing) {
        // Tested before the missing answer, so when both files are missing the run must still end
        // with status 4.
        checks.expect(status == 4 && message == "File not found: \"output.txt\"", "missing output not reported as such");
        return checks.broken;
    }
    if (fuzzCase.answerMissing) {
        checks.expect(status == 6 && message == "Expected line (ans.txt)", "missing answer not reported as a fail");
        return checks.broken;
    }
    if (fuzzCase.answer.empty()) {
        checks.expect(status == 6 && message == "Answer file is empty (ans.txt)", "empty answer file not reported as a fail");
        return checks.broken;
    }
    const AnswerModel answer = modelAnswer(fuzzCase.answer);
    // The answer is read whole before the output is judged: whatever the
    // output holds, a broken answer is the jury's fail and nothing else.
    if (answer.shape == AnswerModel::malformed) {
        checks.expect(status == 6 && endsWith(message, " (ans.txt)"),
                      "a malformed answer file did not end as a fail naming it");
        return checks.broken;
    }
    // The answer is known to be well-formed from here on, so no content of the output may lead to
    // status 6.
    checks.expect(status != 6, "a well-formed answer file ended as a fail: " + message.substr(0, 200));
    // Binds in one direction only: different first lines must give status 5, while equal ones
    // leave the verdict open.
    const bool sameFirstLine = firstLineOf(fuzzCase.output) == answer.firstLine;
    checks.expect(sameFirstLine || (status == 5 && startsWith(message, "expected ")),
                  "different first lines not judged a wrong answer");
    return checks.broken;
}
