#!/usr/bin/env python3
"""Writes one executable as a single self-contained C++ source file.

    python3 deploy/amalgamate.py MAIN.cpp OUTPUT.cpp

The file holds every header of the project once, in the order the includes
first need them, then every library source (each .cpp of the folders listed in
deploy/library_folders.txt but the executables' main.cpp files, the same rule
the CMake build uses), then MAIN.cpp. Judging systems that build validators
from a flat folder with a bare compiler take it as it is.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LOCAL_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
PRAGMA_ONCE = re.compile(r'^\s*#\s*pragma\s+once\b')


def library_sources():
    with open(os.path.join(ROOT, "deploy", "library_folders.txt")) as listing:
        folders = [line.strip() for line in listing if line.strip()]
    sources = []
    for folder in folders:
        for name in sorted(os.listdir(os.path.join(ROOT, folder))):
            if name.endswith(".cpp") and name != "main.cpp":
                sources.append(f"{folder}/{name}")
    return sources


class Amalgamation:
    def __init__(self):
        self.lines = []
        self.inlined = set()

    def add(self, relative):
        """Copies a file, inlining each project header the first time it is included."""
        self.lines.append(f'#line 1 "{relative}"')
        with open(os.path.join(ROOT, relative), encoding="utf-8") as source:
            for number, line in enumerate(source.read().splitlines(), start=1):
                if PRAGMA_ONCE.match(line):
                    self.lines.append("")
                    continue
                include = LOCAL_INCLUDE.match(line)
                if include is None:
                    self.lines.append(line)
                    continue
                header = include.group(1)
                if not os.path.exists(os.path.join(ROOT, header)):
                    sys.exit(f"{relative}:{number}: no project header {header}")
                if header not in self.inlined:
                    self.inlined.add(header)
                    self.add(header)
                self.lines.append(f'#line {number + 1} "{relative}"')

    def text(self, main):
        banner = [
            f"// Generated from the checker's sources by deploy/amalgamate.py: {main}",
            "// and the library it links, in one file. Do not edit: change the sources",
            "// and generate it again.",
        ]
        return "\n".join(banner + self.lines) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: amalgamate.py MAIN.cpp OUTPUT.cpp")
    main_file = os.path.relpath(os.path.abspath(sys.argv[1]), ROOT)
    amalgamation = Amalgamation()
    for source in library_sources() + [main_file]:
        amalgamation.add(source)
    text = amalgamation.text(main_file)
    os.makedirs(os.path.dirname(os.path.abspath(sys.argv[2])), exist_ok=True)
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()
