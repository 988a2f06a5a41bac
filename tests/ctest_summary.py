#!/usr/bin/env python3
"""The closing lines of the test command, from the output ctest printed.

    python3 tests/ctest_summary.py NAME LOG [NAME LOG]...

For each run, the tests it did not run and those that failed, by name; then
a line per run, `NAME: N passed, F failed`, and last, alone on its line, the
sum that CI tools read: `total: N passed, F failed`. A test that did not run
counts neither way. A log without ctest's summary line (ctest ended early)
counts as one failure. Exits 1 when anything failed.
"""
import re
import sys

COUNTS = re.compile(r"^\d+% tests passed, (\d+) tests? failed out of (\d+)$")
# A listed test, its value's comment (of a table's row) left out of its name.
LISTED = re.compile(r"^\s*\d+ - (.+?)(?:  # .*)? \(([^()]+)\)$")
LISTS = {"The following tests did not run:": "did not run", "The following tests FAILED:": "failed"}


def read_run(path):
    """(passed, failed, {list: names}) of one ctest log; None for the counts
    when the log has no summary line."""
    counts = None
    names = {heading: [] for heading in LISTS.values()}
    listing = None
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log.read().splitlines():
            found = COUNTS.match(line)
            if found:
                counts = int(found.group(1)), int(found.group(2))
            if line in LISTS:
                listing = LISTS[line]
                continue
            test = LISTED.match(line) if listing else None
            if test:
                names[listing].append(test.group(1))
            else:
                listing = None
    if counts is None:
        return None, None, names
    failed, total = counts
    return total - failed - len(names["did not run"]), failed, names


def main():
    arguments = sys.argv[1:]
    if not arguments or len(arguments) % 2:
        sys.exit("usage: ctest_summary.py NAME LOG [NAME LOG]...")
    lines = []
    passed_in_all = failed_in_all = 0
    for name, path in zip(arguments[::2], arguments[1::2]):
        passed, failed, names = read_run(path)
        for heading, listed in names.items():
            if listed:
                print(f"{name}, {heading}:")
                print("".join(f"  {test}\n" for test in listed), end="")
        if passed is None:
            lines.append(f"{name}: no summary from ctest in {path}, counted as 1 failed")
            failed_in_all += 1
            continue
        lines.append(f"{name}: {passed} passed, {failed} failed")
        passed_in_all += passed
        failed_in_all += failed
    lines.append(f"total: {passed_in_all} passed, {failed_in_all} failed")
    print("\n".join(lines))
    return 1 if failed_in_all else 0


if __name__ == "__main__":
    sys.exit(main())
