#!/usr/bin/env python3
"""The test command's closing lines, from ctest logs as ctest writes them: a
run with tests it skipped, a run with failures, and a run whose ctest ended
before its summary. Each run's lists name its own tests only; the last line
is the total alone, and a failure anywhere makes the exit status 1."""
import os
import subprocess
import sys
import tempfile

SUMMARY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ctest_summary.py")

RELEASE = """\
  1/4 Test #1: Reader.Lines ...................   Passed    0.01 sec
  2/4 Test #2: NumberTextOnWindows.Reads ......***Skipped   0.01 sec
100% tests passed, 0 tests failed out of 4

Total Test time (real) =   0.05 sec

The following tests did not run:
\t  2 - NumberTextOnWindows.Reads (Skipped)
\t  3 - Rows/CommandLine.Row/unreadable  # GetParam() = unreadable (Skipped)
"""
SANITIZERS = """\
50% tests passed, 2 tests failed out of 4

Total Test time (real) =   0.05 sec

The following tests FAILED:
\t  1 - Reader.Lines (Failed)
\t  4 - Hostile.Huge (Timeout)
Errors while running CTest
"""
CUT = "  1/4 Test #1: Reader.Lines ...................   Passed    0.01 sec\n"

CASES = [
    ([("release", RELEASE)], 0, [
        "release, did not run:",
        "  NumberTextOnWindows.Reads",
        "  Rows/CommandLine.Row/unreadable",
        "release: 2 passed, 0 failed",
        "total: 2 passed, 0 failed",
    ]),
    ([("release", RELEASE), ("sanitizers", SANITIZERS)], 1, [
        "release, did not run:",
        "  NumberTextOnWindows.Reads",
        "  Rows/CommandLine.Row/unreadable",
        "sanitizers, failed:",
        "  Reader.Lines",
        "  Hostile.Huge",
        "release: 2 passed, 0 failed",
        "sanitizers: 2 passed, 2 failed",
        "total: 4 passed, 2 failed",
    ]),
]


def summary(runs, folder):
    arguments = []
    for name, log in runs:
        path = os.path.join(folder, f"{name}.log")
        with open(path, "w") as out:
            out.write(log)
        arguments += [name, path]
    return subprocess.run([sys.executable, SUMMARY] + arguments, capture_output=True, text=True)


def main():
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        for runs, status, lines in CASES:
            run = summary(runs, folder)
            if run.returncode != status or run.stdout.splitlines() != lines:
                faults.append(f"{[name for name, _ in runs]}: exit {run.returncode}, printed\n{run.stdout}")
        cut = summary([("release", RELEASE), ("sanitizers", CUT)], folder)
        if cut.returncode != 1 or cut.stdout.splitlines()[-1] != "total: 2 passed, 1 failed":
            faults.append(f"a log without ctest's summary: exit {cut.returncode}, printed\n{cut.stdout}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
