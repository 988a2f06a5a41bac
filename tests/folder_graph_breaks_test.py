#!/usr/bin/env python3
"""The graph test on a project of three folders, low/, mid/ above it and top/
above both, built for real, and broken in each way a layering has been broken
unseen: a use through a link's link, a use by a symbol alone with no include,
an include in angle brackets, a link no file uses. The project whole passes;
each break fails with the use named.

    python3 tests/folder_graph_breaks_test.py
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from folder_graph_test import graph_faults  # noqa: E402

LINKS = "low:\nmid: low\ntop: mid\n"
FILES = {
    "low/low.h": "int lowValue();\n",
    "low/low.cpp": '#include "low/low.h"\nint lowValue() { return 1; }\n',
    "mid/mid.h": "int midValue();\n",
    "mid/mid.cpp": '#include "mid/mid.h"\n#include "low/low.h"\nint midValue() { return lowValue() + 1; }\n',
    "top/top.cpp": '#include "mid/mid.h"\nint topValue() { return midValue(); }\n',
}

# (what is broken, the files it changes, the links it declares, a fault's words)
BREAKS = [
    ("a use through a link's link", {"top/top.cpp": '#include "mid/mid.h"\n#include "low/low.h"\n'
                                                    "int topValue() { return midValue() + lowValue(); }\n"},
     LINKS, "top/ uses low/, which deploy/library_folders.txt does not list for it"),
    ("a use by a symbol alone", {"top/top.cpp": '#include "mid/mid.h"\nint lowValue();\n'
                                                "int topValue() { return midValue() + lowValue(); }\n"},
     LINKS, "top/ uses low/, which deploy/library_folders.txt does not list for it: "
            "CMakeFiles/top.o needs _Z8lowValuev"),
    ("an include in angle brackets", {"low/low.cpp": '#include "low/low.h"\n#include <mid/mid.h>\n'
                                                     "int lowValue() { return 1; }\n"},
     LINKS, "low/ uses mid/, which deploy/library_folders.txt does not list for it: low/low.cpp includes mid/"),
    ("a link no file uses", {}, LINKS.replace("top: mid", "top: mid low"),
     "deploy/library_folders.txt lists low/ for top/, which uses nothing of it"),
]


def built(root, files, links):
    """The project written under root and compiled into root/build, as the graph test reads a build."""
    os.makedirs(os.path.join(root, "deploy"))
    with open(os.path.join(root, "deploy", "library_folders.txt"), "w") as listing:
        listing.write(links)
    for path, text in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w") as source:
            source.write(text)
    build = os.path.join(root, "build")
    os.makedirs(os.path.join(build, "CMakeFiles"))
    open(os.path.join(build, "CMakeCache.txt"), "w").close()
    entries = []
    for path in sorted(files):
        if not path.endswith(".cpp"):
            continue
        output = f"CMakeFiles/{os.path.basename(path)[:-len('.cpp')]}.o"
        subprocess.run(["g++", "-std=c++17", "-I", root, "-c", os.path.join(root, path), "-o", output],
                       cwd=build, check=True)
        entries.append({"directory": build, "file": os.path.join(root, path), "output": output})
    with open(os.path.join(build, "compile_commands.json"), "w") as database:
        json.dump(entries, database)
    return build


def faults_of(files, links):
    with tempfile.TemporaryDirectory() as root:
        return graph_faults(root, built(root, files, links))[0]


def main():
    failures = []
    whole = faults_of(FILES, LINKS)
    if whole:
        failures.append(f"the whole project: {whole}")
    for name, changed, links, expected in BREAKS:
        faults = faults_of({**FILES, **changed}, links)
        if not any(fault.startswith(expected) for fault in faults):
            failures.append(f"{name}: no fault \"{expected}\" among {faults}")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
