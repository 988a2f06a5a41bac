/*
 * Packs a run's description into bytes and back, and derives the command line and the files from
 * it. decode takes input of any length, and for an output of up to 65535 bytes it gives back the
 * case that encode packed. arguments names the files without a folder, so the run finds what
 * writeFiles wrote only when its working directory is that folder.
 */
#include "oracle/fuzz_case.h"

#include <fstream>

namespace {

enum Flag : unsigned {
    // Two bits cover exactly the four values of Report, so the cast in decode gives a named one
    // for every input.
    reportBits = 3u,
    answerMissingBit = 1u << 2,
    outputMissingBit = 1u << 3,
    reportUnwritableBit = 1u << 4,
    emptyReportNameBit = 1u << 5,
};

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

FuzzCase FuzzCase::decode(const std::string& input) {
    FuzzCase c;
    const unsigned flags = input.empty() ? 0u : static_cast<unsigned char>(input[0]);
    c.report = static_cast<Report>(flags & reportBits);
    c.answerMissing = flags & answerMissingBit;
    c.outputMissing = flags & outputMissingBit;
    c.reportUnwritable = flags & reportUnwritableBit;
    c.emptyReportName = flags & emptyReportNameBit;
    std::size_t outputLength = 0;
    if (input.size() >= 3) {
        // Low byte first: the bytes 2 and 1 give 2 + 256 = 258. The casts keep bytes from 128 up
        // from turning negative where char is signed.
        outputLength = static_cast<unsigned char>(input[1]) | static_cast<std::size_t>(static_cast<unsigned char>(input[2])) << 8;
    }
    const std::size_t start = input.size() < 3 ? input.size() : 3;
    // A length beyond the end is cut to the bytes there are. The answer starts after the bytes
    // really taken, so the next substr never starts past the end, where it would throw.
    c.output = input.substr(start, outputLength);
    c.answer = input.substr(start + c.output.size());
    return c;
}

std::string FuzzCase::encode() const {
    unsigned flags = static_cast<unsigned>(report);
    if (answerMissing) flags |= answerMissingBit;
    if (outputMissing) flags |= outputMissingBit;
    if (reportUnwritable) flags |= reportUnwritableBit;
    if (emptyReportName) flags |= emptyReportNameBit;
    std::string input;
    input.push_back(static_cast<char>(flags));
    input.push_back(static_cast<char>(output.size() & 0xff));
    input.push_back(static_cast<char>(output.size() >> 8 & 0xff));
    return input + output.substr(0, 0xffff) + answer;
}

std::string FuzzCase::reportPath() const {
    if (report == none || emptyReportName) return "";
    const char* name = report == plain ? "report.txt" : "report.xml";
    // writeFiles does not create this folder.
    return reportUnwritable ? std::string("missing/") + name : name;
}

std::vector<std::string> FuzzCase::arguments() const {
    std::vector<std::string> args = {"input.txt", "output.txt", "ans.txt"};
    if (report == none) return args;
    args.push_back(emptyReportName ? "" : reportPath());
    if (report == xmlLower) args.push_back("-appes");
    if (report == xmlUpper) args.push_back("-APPES");
    return args;
}

void FuzzCase::writeFiles(const std::string& folder) const {
    writeFile(folder + "/input.txt", "1\n");
    if (!outputMissing) writeFile(folder + "/output.txt", output);
    if (!answerMissing) writeFile(folder + "/ans.txt", answer);
}
