// For the tests and the fuzzing of the readers only: a hook that sees every
// verdict before it is decided. A hook that throws takes a reader's refusal
// back to its caller in-process, so that a run of reads can be compared with
// a reference. The executables never set it.
#pragma once

using RefusalHook = void (*)(int result, const char* message);

extern RefusalHook refusalHook;
