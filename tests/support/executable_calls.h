// The executables as the build lists them, and how to call one on a test, read
// from the usage its help shows: so that a new executable enters every table
// that runs them all, without an edit of the tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

/// Every executable of the build, in the order of CMake's list.
std::vector<std::string> executableNames();

/// A call that judges one output, with the files named input.txt, output.txt
/// and ans.txt in the folder it runs in, a feedback folder fb/ and a picture
/// picture.svg where its usage asks for them.
struct JudgingCall {
    std::vector<std::string> args;
    bool outputOnStandardInput = false;
};

/// The judging call of an executable whose usage (its golden help) takes an
/// input, an output and an answer; none for the others, which judge no output.
std::optional<JudgingCall> judgingCall(const std::string& executable);
