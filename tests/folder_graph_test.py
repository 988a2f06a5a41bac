#!/usr/bin/env python3
"""No folder of the program includes a folder that includes it back: the
folders' include graph, read from every source and header, has no cycle.

    python3 tests/folder_graph_test.py PROJECT_ROOT
"""
import os
import re
import sys

LOCAL_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.MULTILINE)


def folder_graph(root):
    """For each folder of deploy/library_folders.txt, the folders it includes and one include that shows each."""
    with open(os.path.join(root, "deploy", "library_folders.txt")) as listing:
        folders = [line.strip() for line in listing if line.strip()]
    graph = {folder: {} for folder in folders}
    for folder in folders:
        for name in sorted(os.listdir(os.path.join(root, folder))):
            if not name.endswith((".cpp", ".h")):
                continue
            with open(os.path.join(root, folder, name), encoding="utf-8") as source:
                for included in LOCAL_INCLUDE.findall(source.read()):
                    if included != folder and included in graph:
                        graph[folder].setdefault(included, f"{folder}/{name}")
    return graph


def find_cycle(graph):
    """One cycle as a list of folders, the first repeated at the end, or None."""
    state = {}
    path = []

    def visit(folder):
        state[folder] = "open"
        path.append(folder)
        for included in sorted(graph[folder]):
            if state.get(included) == "open":
                return path[path.index(included):] + [included]
            if included not in state:
                cycle = visit(included)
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


def main():
    graph = folder_graph(sys.argv[1])
    cycle = find_cycle(graph)
    if cycle is None:
        return 0
    print("the folders include each other: " + " -> ".join(cycle), file=sys.stderr)
    for folder, included in zip(cycle, cycle[1:]):
        print(f"  {graph[folder][included]} includes {included}/", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
