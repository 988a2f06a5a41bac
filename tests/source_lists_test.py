#!/usr/bin/env python3
"""deploy/sources/ holds one list for each executable CMake builds, and each
executable's list holds exactly the folders' files
that the linker took into the executable, as its map names them, only of
folders its own folder links, and its own main last: a single file made from
a list that misses one fails to link, and one that holds more makes a judge
compile what the executable never runs.

    python3 tests/source_lists_test.py PROJECT_ROOT EXECUTABLES_DIR EXECUTABLE...
"""
import os
import re
import sys

from folder_uses import folder_uses, linked_folders

ARCHIVE_MEMBER = re.compile(r"lib([a-z_]+)_library\.a\(([^)]+)\.o\)")


def main():
    root, executables_dir, executables = sys.argv[1], sys.argv[2], sys.argv[3:]
    uses = folder_uses(root)
    faults = []
    # export.sh and amalgamate.py read the lists without a build: they must
    # name what CMake builds, no more and no fewer.
    lists = {name[:-len(".txt")] for name in os.listdir(os.path.join(root, "deploy", "sources")) if name.endswith(".txt")}
    for executable in sorted(lists - set(executables)):
        faults.append(f"deploy/sources/{executable}.txt lists an executable CMake does not build")
    for executable in sorted(set(executables) - lists):
        faults.append(f"{executable}: CMake builds it, and deploy/sources/ holds no list of it")
    executables = [executable for executable in executables if executable in lists]
    for executable in executables:
        with open(os.path.join(root, "deploy", "sources", f"{executable}.txt")) as listing:
            listed = [line.strip() for line in listing if line.strip()]
        with open(os.path.join(executables_dir, f"{executable}.map"), encoding="utf-8", errors="replace") as map_file:
            linked = {f"{folder}/{name}" for folder, name in ARCHIVE_MEMBER.findall(map_file.read())}
        if not listed or not listed[-1].endswith("/main.cpp"):
            faults.append(f"{executable}: the list does not end with the executable's main.cpp")
            continue
        allowed = linked_folders(uses, listed[-1].split("/")[0])
        for source in listed[:-1]:
            if source.split("/")[0] not in allowed:
                faults.append(f"{executable}: its list holds {source}, of a folder its executable does not link")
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
