"""The folders each folder of the program links, as deploy/library_folders.txt
declares them: for the tests that hold the sources to that layering."""
import os


def folder_uses(root):
    """Each folder and the folders it links directly, in the order of the file."""
    uses = {}
    with open(os.path.join(root, "deploy", "library_folders.txt")) as listing:
        for line in listing:
            if line.strip():
                folder, used = line.split(":", 1)
                uses[folder.strip()] = used.split()
    return uses


def linked_folders(uses, folder):
    """The folder and every folder it links, directly or not."""
    seen, stack = {folder}, [folder]
    while stack:
        for used in uses.get(stack.pop(), []):
            if used not in seen:
                seen.add(used)
                stack.append(used)
    return seen
