#include "verdict/verdict.h"
#include "verdict/verdict_routine.h"

#include "harness/globals.h"

#include <cstdarg>
#include <cstdio>
#include <memory>

void quit(int result, const char* msg) { quit(ouf, result, msg); }

void quit(int result, const std::string& msg) { quit(ouf, result, msg.c_str()); }

void quitf(int result, const char* format, ...) {
    constexpr std::size_t bufferSize = quitfMessageLimit + 1;
    std::string message;
    {
        std::unique_ptr<char[]> buffer(new char[bufferSize]);
        va_list args;
        va_start(args, format);
        std::vsnprintf(buffer.get(), bufferSize, format, args);
        va_end(args);
        message = buffer.get();
    }
    quit(result, message);
}
