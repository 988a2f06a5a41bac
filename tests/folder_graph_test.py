#!/usr/bin/env python3
"""The folders use each other without a cycle, by includes and by symbols, and
each folder of the program uses directly only the folders
deploy/library_folders.txt lists for it.

    python3 tests/folder_graph_test.py PROJECT_ROOT BUILD_DIR

Every folder that holds C or C++ sources is a node, tests/, fuzz/ and bench/
among them, each with its subfolders. A folder A uses a folder B when a file
of A includes one of B, or when an object of A that the build made needs a
symbol that only objects of B define (nm on each object of the build's
compile_commands.json). What tests and fuzzing share, oracle/, uses neither.
"""
import json
import os
import re
import shlex
import subprocess
import sys
from collections import defaultdict

from folder_uses import folder_uses

# Quoted or in angle brackets: a folder of the project is a folder however its file is named.
FOLDER_INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">/]+)/[^">]+[">]', re.MULTILINE)
SOURCE = (".cpp", ".h", ".c")
# nm's letters of a symbol that an object defines for others to use.
DEFINED = set("TDBRVWiu")
SHARED = "oracle"
USING_NEITHER = ("tests", "fuzz")


def source_folders(root):
    """The top folders that hold sources, and every source file of each (path from the root)."""
    folders = {}
    for name in sorted(os.listdir(root)):
        top = os.path.join(root, name)
        if name.startswith(".") or not os.path.isdir(top) or os.path.exists(os.path.join(top, "CMakeCache.txt")):
            continue
        files = []
        for folder, subfolders, names in os.walk(top):
            subfolders[:] = [s for s in subfolders if not os.path.exists(os.path.join(folder, s, "CMakeCache.txt"))]
            files += [os.path.relpath(os.path.join(folder, n), root) for n in names if n.endswith(SOURCE)]
        if files:
            folders[name] = sorted(files)
    return folders


def include_edges(root, folders):
    """(A, B) -> one file of A that includes a file of B."""
    edges = {}
    for folder, files in folders.items():
        for relative in files:
            with open(os.path.join(root, relative), encoding="utf-8") as source:
                for included in FOLDER_INCLUDE.findall(source.read()):
                    if included != folder and included in folders:
                        edges.setdefault((folder, included), f"{relative} includes {included}/")
    return edges


def symbols(object_path):
    """The symbols an object defines for others, and those it needs."""
    listing = subprocess.run(["nm", "-P", object_path], check=True, capture_output=True, text=True).stdout
    defined, needed = set(), set()
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) < 2:
            continue
        if fields[1] == "U":
            needed.add(fields[0])
        elif fields[1] in DEFINED:
            defined.add(fields[0])
    return defined, needed


def object_of(entry):
    """The object a compile of the build's database writes."""
    if "output" in entry:
        return entry["output"]
    arguments = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    return arguments[arguments.index("-o") + 1]


def symbol_edges(root, build, folders):
    """(A, B) -> one symbol that an object of A needs and only objects of B define."""
    with open(os.path.join(build, "compile_commands.json")) as database:
        entries = json.load(database)
    folder_of_object = {}
    for entry in entries:
        source = os.path.relpath(os.path.join(entry["directory"], entry["file"]), root)
        folder = source.split(os.sep)[0]
        if folder in folders:
            folder_of_object[os.path.join(entry["directory"], object_of(entry))] = folder
    definers = defaultdict(set)
    needs = []
    for object_path, folder in sorted(folder_of_object.items()):
        if not os.path.exists(object_path):
            continue
        defined, needed = symbols(object_path)
        for symbol in defined:
            definers[symbol].add(folder)
        needs.append((folder, object_path, needed))
    edges = {}
    for folder, object_path, needed in needs:
        for symbol in sorted(needed):
            owners = definers.get(symbol, set())
            if len(owners) == 1 and folder not in owners:
                used = next(iter(owners))
                edges.setdefault((folder, used), f"{os.path.relpath(object_path, build)} needs {symbol}")
    return edges, len(needs)


def find_cycle(graph):
    """One cycle as a list of folders, the first repeated at the end, or None."""
    state = {}
    path = []

    def visit(folder):
        state[folder] = "open"
        path.append(folder)
        for used in sorted(graph[folder]):
            if state.get(used) == "open":
                return path[path.index(used):] + [used]
            if used not in state:
                cycle = visit(used)
                if cycle:
                    return cycle
        path.pop()
        state[folder] = "done"
        return None

    for folder in sorted(graph):
        if folder not in state:
            cycle = visit(folder)
            if cycle:
                return cycle
    return None


def graph_faults(root, build):
    """What breaks the layering of the project at root, built in build, and a line of counts."""
    folders = source_folders(root)
    uses = folder_uses(root)
    by_include = include_edges(root, folders)
    by_symbol, objects = symbol_edges(root, build, folders)
    faults = []
    for kind, edges in (("includes", by_include), ("symbols", by_symbol)):
        graph = {folder: set() for folder in folders}
        for used_by, used in edges:
            graph[used_by].add(used)
        cycle = find_cycle(graph)
        if cycle:
            faults.append(f"the folders use each other by {kind}: " + " -> ".join(cycle))
            faults += [f"  {edges[(a, b)]}" for a, b in zip(cycle, cycle[1:])]
    every_use = {**by_symbol, **by_include}
    for (used_by, used), shown in sorted(every_use.items()):
        # Only a direct link allows a use: a folder that uses another through
        # a third's link would break when the third drops it.
        if used_by in uses and used not in uses[used_by]:
            faults.append(f"{used_by}/ uses {used}/, which deploy/library_folders.txt does not list for it: {shown}")
        if used_by == SHARED and used in USING_NEITHER:
            faults.append(f"{SHARED}/ uses {used}/, which it serves: {shown}")
    for folder, used in uses.items():
        if folder not in folders:
            faults.append(f"deploy/library_folders.txt names {folder}/, which holds no source")
        for link in used:
            if folder in folders and (folder, link) not in every_use:
                faults.append(f"deploy/library_folders.txt lists {link}/ for {folder}/, which uses nothing of it")
    if objects == 0:
        faults.append(f"no object of the build in {build}")
    counts = f"{len(folders)} folders, {objects} objects: {len(by_include)} uses by includes, {len(by_symbol)} by symbols"
    return faults, counts


def main():
    faults, counts = graph_faults(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
    for fault in faults:
        print(fault, file=sys.stderr)
    print(counts)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
