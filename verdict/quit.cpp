#include "verdict/verdict.h"
#include "verdict/verdict_routine.h"

#include "harness/globals.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>

void quit(int result, const char* msg) { quit(ouf, result, msg); }

void quit(int result, const std::string& msg) { quit(ouf, result, msg.c_str()); }

namespace {

// The 2 MiB that quitf formats into, freed before the verdict. Not a
// std::unique_ptr: DMOJ would parse <memory> for it at every submission.
class FormatBuffer {
public:
    static constexpr std::size_t size = quitfMessageLimit + 1;
    FormatBuffer() = default;
    FormatBuffer(const FormatBuffer&) = delete;
    FormatBuffer& operator=(const FormatBuffer&) = delete;
    ~FormatBuffer() { delete[] text; }

    char* const text = new char[size];
};

}  // namespace

void quitf(int result, const char* format, ...) {
    std::string message;
    {
        FormatBuffer buffer;
        va_list args;
        va_start(args, format);
        std::vsnprintf(buffer.text, FormatBuffer::size, format, args);
        va_end(args);
        message = buffer.text;
    }
    quit(ouf, result, std::move(message));
}
