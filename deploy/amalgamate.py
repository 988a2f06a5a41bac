#!/usr/bin/env python3
"""Writes one executable as a single self-contained C++ source file.

    python3 deploy/amalgamate.py [--whole-library] MAIN.cpp OUTPUT.cpp

The file holds the library sources that MAIN.cpp uses (of the .cpp files of
the folders listed in deploy/library_folders.txt but the executables' main.cpp
files, the same rule the CMake build uses), in that order, then MAIN.cpp, with
every project header inlined once where an include first needs it. A library
source is used when the header it implements, its first project include, is
included by MAIN.cpp or by a source already used. Judging systems that build
validators from a flat folder with a bare compiler take it as it is; some
(DMOJ) compile it for every submission, so what an executable never calls is
left out. With --whole-library it holds every library source, which bench/
compiles beside the real file to show what leaving them out saves.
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


def project_includes(relative):
    with open(os.path.join(ROOT, relative), encoding="utf-8") as source:
        return [m.group(1) for m in map(LOCAL_INCLUDE.match, source.read().splitlines()) if m]


def header_closure(relatives):
    """Every project header that the files include, directly or through others."""
    seen = set()
    pending = [header for relative in relatives for header in project_includes(relative)]
    while pending:
        header = pending.pop()
        if header not in seen and os.path.exists(os.path.join(ROOT, header)):
            seen.add(header)
            pending.extend(project_includes(header))
    return seen


def used_sources(main_file):
    """The library sources MAIN.cpp needs, found to a fixed point, in library order."""
    candidates = {source: project_includes(source)[:1] for source in library_sources()}
    used = []
    while True:
        headers = header_closure([main_file] + used)
        taken = [source for source, own in candidates.items()
                 if source not in used and own and own[0] in headers]
        if not taken:
            return [source for source in candidates if source in used]
        used.extend(taken)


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
    arguments = sys.argv[1:]
    whole_library = arguments[:1] == ["--whole-library"]
    if whole_library:
        arguments = arguments[1:]
    if len(arguments) != 2:
        sys.exit("usage: amalgamate.py [--whole-library] MAIN.cpp OUTPUT.cpp")
    main_file = os.path.relpath(os.path.abspath(arguments[0]), ROOT)
    amalgamation = Amalgamation()
    sources = library_sources() if whole_library else used_sources(main_file)
    for source in sources + [main_file]:
        amalgamation.add(source)
    text = amalgamation.text(main_file)
    os.makedirs(os.path.dirname(os.path.abspath(arguments[1])), exist_ok=True)
    with open(arguments[1], "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()
