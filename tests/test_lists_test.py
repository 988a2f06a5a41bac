#!/usr/bin/env python3
"""Every pattern of tests/test_lists.txt matches at least one test of the
suite, as gtest matches a filter: a list that names a table no longer there
would otherwise run nothing and pass.

    python3 tests/test_lists_test.py TEST_LISTS CHECKER_TESTS
"""
import fnmatch
import subprocess
import sys


def test_lists(path):
    """Each list's name and its patterns, in the order of the file."""
    lists = []
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            line = line.strip()
            if line and not line.startswith("#"):
                name, patterns = line.split(":", 1)
                lists.append((name.strip(), patterns.split()))
    return lists


def test_names(executable):
    """The full names of the suite's tests, as --gtest_list_tests gives them."""
    listing = subprocess.run([executable, "--gtest_list_tests"], check=True, capture_output=True, text=True).stdout
    names = []
    suite = ""
    for line in listing.splitlines():
        if not line.strip():
            continue
        if line.startswith(" "):
            names.append(suite + line.split()[0])
        else:
            suite = line.split()[0]
    return names


def main():
    lists = test_lists(sys.argv[1])
    names = test_names(sys.argv[2])
    faults = [f"{name}: {pattern} matches no test" for name, patterns in lists for pattern in patterns
              if not any(fnmatch.fnmatchcase(test, pattern) for test in names)]
    if not lists:
        faults.append("no test list")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
