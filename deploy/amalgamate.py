#!/usr/bin/env python3
"""Writes one executable as a single self-contained C++ source file.

    python3 deploy/amalgamate.py [--whole-library] [--depfile FILE] EXECUTABLE OUTPUT.cpp

The file holds the sources listed in deploy/sources/EXECUTABLE.txt, the
library's files that the executable links and its main.cpp last, in that
order, with every project header inlined once where an include first needs
it. The CMake build takes the executable's main from the same list, and a test
holds each list to the files the linker takes from the library. Judging
systems that build validators from a flat folder with a bare compiler take the
file as it is; some (DMOJ) compile it for every submission, so what an
executable never calls is left out. With --whole-library it holds every
library source (of the folders in deploy/library_folders.txt but the
executables' main.cpp files) before the main, which bench/ compiles beside the
real file to show what leaving them out saves. With --depfile it also writes
FILE, the files it read in make's form, so that the build makes the file
again only when one of them changes. The file opens with LICENSE, as the
licence asks of every copy: a jury publishes the file with its package.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LOCAL_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
PRAGMA_ONCE = re.compile(r'^\s*#\s*pragma\s+once\b')


def library_sources():
    with open(os.path.join(ROOT, "deploy", "library_folders.txt")) as listing:
        folders = [line.split(":")[0].strip() for line in listing if line.strip()]
    sources = []
    for folder in folders:
        for name in sorted(os.listdir(os.path.join(ROOT, folder))):
            if name.endswith(".cpp") and name != "main.cpp":
                sources.append(f"{folder}/{name}")
    return sources


def listed_sources(executable):
    """The executable's list: the library sources it links, then its main."""
    with open(os.path.join(ROOT, "deploy", "sources", f"{executable}.txt")) as listing:
        return [line.strip() for line in listing if line.strip()]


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
            "//",
        ]
        # A judge compiles the file with flags of its own, which seldom define
        # NDEBUG: the file is a release build all the same, as the executables
        # are, and the invariants' asserts are the tests' (DMOJ compiles the
        # file for every submission, and they are a fiftieth of its compile).
        release = ["#ifndef NDEBUG", "#define NDEBUG", "#endif"]
        return "\n".join(banner + licence_comment() + release + self.lines) + "\n"


def licence_comment():
    with open(os.path.join(ROOT, "LICENSE"), encoding="utf-8") as licence:
        return [f"// {line}".rstrip() for line in licence.read().splitlines()]


def write_if_changed(path, text):
    """Writes the file unless it already holds the text, so that a file touched
    but not changed rebuilds nothing that is made from the single file."""
    try:
        with open(path, encoding="utf-8") as old:
            if old.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def main():
    arguments = sys.argv[1:]
    whole_library = arguments[:1] == ["--whole-library"]
    if whole_library:
        arguments = arguments[1:]
    depfile = None
    if arguments[:1] == ["--depfile"] and len(arguments) > 1:
        depfile = arguments[1]
        arguments = arguments[2:]
    if len(arguments) != 2:
        sys.exit("usage: amalgamate.py [--whole-library] [--depfile FILE] EXECUTABLE OUTPUT.cpp")
    sources = listed_sources(arguments[0])
    main_file = sources[-1]
    if whole_library:
        sources = library_sources() + [main_file]
    amalgamation = Amalgamation()
    for source in sources:
        amalgamation.add(source)
    text = amalgamation.text(main_file)
    os.makedirs(os.path.dirname(os.path.abspath(arguments[1])), exist_ok=True)
    write_if_changed(arguments[1], text)
    if depfile is not None:
        read = sorted(set(sources) | amalgamation.inlined)
        with open(depfile, "w", encoding="utf-8") as out:
            out.write(os.path.abspath(arguments[1]) + ": " + " ".join(os.path.join(ROOT, f) for f in read) + "\n")


if __name__ == "__main__":
    main()
