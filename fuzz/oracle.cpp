// Runs the real checker on fuzzing inputs and checks every property of the run.
//
//   fuzz_oracle [--checker PATH] INPUT|FOLDER...   replay; exit 1 if any input breaks a property
//   fuzz_oracle --encode FLAGS OUTPUT ANSWER       write the input for two files to standard output
//
// Given a single input file, as the fuzzer runs it, a broken property aborts the
// process so that the fuzzer keeps the input as a crash.
#include "oracle/fuzz_case.h"
#include "oracle/properties.h"
#include "oracle/run_case.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int encode(char* argv[]) {
    FuzzCase fuzzCase = FuzzCase::decode(std::string(1, static_cast<char>(std::atoi(argv[0]))));
    fuzzCase.output = readFile(argv[1]);
    fuzzCase.answer = readFile(argv[2]);
    const std::string input = fuzzCase.encode();
    std::fwrite(input.data(), 1, input.size(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 5 && std::string(argv[1]) == "--encode") return encode(argv + 2);
    std::string checker = CHECKER_PATH;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--checker" && i + 1 < argc) {
            checker = argv[++i];
        } else if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::directory_iterator(arg)) {
                if (entry.is_regular_file()) inputs.push_back(entry.path().string());
            }
        } else {
            inputs.push_back(arg);
        }
    }
    if (inputs.empty()) {
        std::cerr << "usage: fuzz_oracle [--checker PATH] INPUT|FOLDER... | --encode FLAGS OUTPUT ANSWER\n";
        return 2;
    }

    int failed = 0;
    for (const std::string& path : inputs) {
        const FuzzCase fuzzCase = FuzzCase::decode(readFile(path));
        const std::vector<std::string> broken = brokenProperties(fuzzCase, runCase(checker, fuzzCase));
        if (broken.empty()) continue;
        ++failed;
        std::cerr << path << ":\n";
        for (const std::string& line : broken) std::cerr << "  " << line << "\n";
        if (inputs.size() == 1) std::abort();
    }
    std::cout << "fuzz replay: " << inputs.size() - failed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
