#!/usr/bin/env python3
"""Each executable's list in deploy/sources/ holds exactly the library's files
that the linker took into the executable, as its map names them, and its own
main last: a single file made from a list that misses one fails to link, and
one that holds more makes a judge compile what the executable never runs.

    python3 tests/source_lists_test.py PROJECT_ROOT EXECUTABLES_DIR EXECUTABLE...
"""
import os
import re
import sys

ARCHIVE_MEMBER = re.compile(r"libchecker_core\.a\(([^)]+)\.o\)")


def library_by_object(root):
    """The library's sources by the name of their object in the archive."""
    with open(os.path.join(root, "deploy", "library_folders.txt")) as listing:
        folders = [line.strip() for line in listing if line.strip()]
    sources = {}
    for folder in folders:
        for name in os.listdir(os.path.join(root, folder)):
            if name.endswith(".cpp") and name != "main.cpp":
                if name in sources:
                    sys.exit(f"{folder}/{name} and {sources[name]} share an object name in the archive")
                sources[name] = f"{folder}/{name}"
    return sources


def main():
    root, executables_dir, executables = sys.argv[1], sys.argv[2], sys.argv[3:]
    library = library_by_object(root)
    faults = []
    for executable in executables:
        with open(os.path.join(root, "deploy", "sources", f"{executable}.txt")) as listing:
            listed = [line.strip() for line in listing if line.strip()]
        with open(os.path.join(executables_dir, f"{executable}.map"), encoding="utf-8", errors="replace") as map_file:
            linked = {library[name] for name in ARCHIVE_MEMBER.findall(map_file.read())}
        if not listed or not listed[-1].endswith("/main.cpp") or listed[-1] in library.values():
            faults.append(f"{executable}: the list does not end with the executable's main.cpp")
        held = set(listed[:-1])
        if len(held) != len(listed) - 1:
            faults.append(f"{executable}: the list names a file twice")
        for source in sorted(linked - held):
            faults.append(f"{executable}: links {source}, which its list misses")
        for source in sorted(held - linked):
            faults.append(f"{executable}: its list holds {source}, which it does not link")
    for fault in faults:
        print(fault, file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
