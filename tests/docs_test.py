#!/usr/bin/env python3
"""tests/docs_test.py PROJECT_ROOT BUILD_DIR EXECUTABLE...

The docs cannot drift from the code: every command that README.md or a file
of docs/ shows in a fenced block marked `console` still gives what is shown,
and every link of those files leads to a file of the repository, and to a
heading of it where the link names one.

In a `console` block, a line that starts with "$ " is a command, run by bash
from a scratch folder that holds links to the repository's files, with
`build/` standing for BUILD_DIR (the folder of the built executables). The
lines after it, up to the next command or the block's end, are what the
command must print, standard output and standard error together, byte for
byte. Each block gets a scratch folder of its own, so one command can use
what an earlier one of its block wrote.

The README.txt of each judging system's folder of the export
(deploy/export_files/*/README.txt), plain text for a jury, holds its console
blocks indented: a line indented by two spaces that starts with "$ " opens
one, and it runs up to the first line that is neither empty nor so indented
(its last empty lines are no part of it). The blocks of one README.txt run
in turn from one scratch folder, as a jury's session in the exported folder
would, which holds the system's files of export_files/ and every executable
of BUILD_DIR under its own name, as the exported folder holds its own: a
command calls `./checker` as a jury would there.

Every page and section that an executable's --help sends the reader to
exists: a help written before its section would send a user nowhere.

The version of harness/version.h appears only inside such blocks, where the
executables print it: written anywhere else, it would go stale at the next
version.
"""
import glob
import os
import re
import subprocess
import sys
import tempfile

# A fence may stand indented inside a list item; its lines carry that indent.
FENCE = re.compile(r"^([ \t]*)```(\S*)[^\n]*\n(.*?)^\1```[ \t]*$", re.M | re.S)
LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
HEADING = re.compile(r"^#{1,6}[ \t]+(.+?)[ \t]*#*[ \t]*$", re.M)


def doc_files(root):
    files = [os.path.join(root, "README.md")]
    docs = os.path.join(root, "docs")
    files += sorted(os.path.join(docs, name) for name in os.listdir(docs) if name.endswith(".md"))
    return files


def readme_files(root):
    return sorted(glob.glob(os.path.join(root, "deploy", "export_files", "*", "README.txt")))


INDENT = "  "


def readme_spans(lines):
    """Where each console block of a README.txt's lines starts and ends."""
    spans = []
    at = 0
    while at < len(lines):
        if not lines[at].startswith(INDENT + "$ "):
            at += 1
            continue
        start = at
        while at < len(lines) and (lines[at] == "" or lines[at].startswith(INDENT)):
            at += 1
        end = at
        while lines[end - 1] == "":
            end -= 1
        spans.append((start, end))
    return spans


def readme_blocks(text):
    """The console blocks of a README.txt, each as the lines after its indent."""
    lines = text.splitlines()
    return [[line[len(INDENT):] for line in lines[start:end]] for start, end in readme_spans(lines)]


def markdown_blocks(text):
    """The console blocks of a Markdown file, each as the lines after its fence's indent."""
    blocks = []
    for indent, kind, body in FENCE.findall(text):
        if kind == "console":
            blocks.append([line[len(indent):] if line.startswith(indent) else line for line in body.splitlines()])
    return blocks


def anchors(text):
    """The anchors a Markdown renderer of the GitHub kind gives the headings."""
    text = FENCE.sub("", text)
    seen = {}
    result = set()
    for heading in HEADING.findall(text):
        slug = re.sub(r"[^\w\- ]", "", heading.strip().lower()).replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        result.add(slug if count == 0 else "%s-%d" % (slug, count))
    return result


def check_links(path, text, root):
    faults = []
    prose = re.sub(r"`[^`\n]*`", "", FENCE.sub("", text))
    for target in LINK.findall(prose):
        if re.match(r"[a-z]+:", target):
            continue  # a link out of the repository
        file_part, _, anchor = target.partition("#")
        linked = os.path.normpath(os.path.join(os.path.dirname(path), file_part)) if file_part else path
        where = "%s: link %s" % (os.path.relpath(path, root), target)
        if not os.path.exists(linked):
            faults.append(where + ": no such file")
        elif anchor:
            if not linked.endswith(".md"):
                faults.append(where + ": an anchor into a file that has no headings")
            elif anchor not in anchors(open(linked, encoding="utf-8").read()):
                faults.append(where + ": no such heading")
    return faults


# A help's pointer: "docs/PAGE.md" and, where it names one, ', section "HEADING"'.
HELP_POINTER = re.compile(r'(docs/[\w.-]+\.md)(?:, section "([^"]+)")?')


def check_help_pointers(root, build, executables):
    faults = []
    for executable in executables:
        run = subprocess.run([os.path.join(build, executable), "--help"], stdin=subprocess.DEVNULL,
                             capture_output=True, text=True)
        for page, section in HELP_POINTER.findall(run.stdout):
            where = "%s --help: %s" % (executable, page)
            path = os.path.join(root, page)
            if not os.path.exists(path):
                faults.append(where + ": no such page")
            elif section:
                text = FENCE.sub("", open(path, encoding="utf-8").read())
                if section not in HEADING.findall(text):
                    faults.append('%s, section "%s": no such heading' % (where, section))
    return faults


def version(root):
    text = open(os.path.join(root, "harness", "version.h"), encoding="utf-8").read()
    return re.search(r'checkerVersion\[\] = "([^"]+)"', text).group(1)


def outside_console_blocks(path, text):
    if not path.endswith(".txt"):
        return FENCE.sub(lambda block: "" if block.group(2) == "console" else block.group(0), text)
    lines = text.splitlines()
    for start, end in reversed(readme_spans(lines)):
        del lines[start:end]
    return "\n".join(lines)


def check_version_only_in_console_blocks(path, text, root):
    if version(root) in outside_console_blocks(path, text):
        return ["%s: the version %s outside a console block" % (os.path.relpath(path, root), version(root))]
    return []


def scratch_folder(root, build):
    folder = tempfile.mkdtemp(prefix="docs-test-")
    for name in os.listdir(root):
        if name != "build":
            os.symlink(os.path.join(root, name), os.path.join(folder, name))
    os.symlink(os.path.abspath(build), os.path.join(folder, "build"))
    return folder


def exported_folder(path, build):
    """A scratch folder as the export's folder of the README at `path`."""
    folder = tempfile.mkdtemp(prefix="docs-test-")
    system = os.path.dirname(path)
    for name in os.listdir(system):
        os.symlink(os.path.join(system, name), os.path.join(folder, name))
    for name in os.listdir(build):
        executable = os.path.join(os.path.abspath(build), name)
        if name.startswith("checker") and os.path.isfile(executable) and os.access(executable, os.X_OK):
            os.symlink(executable, os.path.join(folder, name))
    return folder


def run_steps(path, root, steps, folder):
    faults = []
    for command, lines in steps:
        shown = "".join(line + "\n" for line in lines)
        run = subprocess.run(["bash", "-c", command], cwd=folder, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, timeout=600)
        printed = run.stdout.decode("utf-8", "replace")
        if printed != shown:
            faults.append("%s: `%s`\n  shown:   %r\n  printed: %r" %
                          (os.path.relpath(path, root), command, shown, printed))
    return faults


def check_console_blocks(path, text, root, build):
    faults = []
    readme = path.endswith(".txt")
    all_steps = []  # of each block
    for block in readme_blocks(text) if readme else markdown_blocks(text):
        steps = []  # each a command and the lines it must print
        for line in block:
            if line.startswith("$ "):
                steps.append((line[2:], []))
            elif steps:
                steps[-1][1].append(line)
            else:
                faults.append("%s: a console block that does not start with a command" % os.path.relpath(path, root))
        all_steps.append(steps)
    # A README's blocks are one session in its exported folder, as a jury reads them.
    if readme:
        all_steps = [[step for steps in all_steps for step in steps]]
    for steps in all_steps:
        folder = exported_folder(path, build) if readme else scratch_folder(root, build)
        try:
            faults += run_steps(path, root, steps, folder)
        finally:
            subprocess.run(["rm", "-rf", folder])
    return faults


def main():
    if len(sys.argv) < 4:
        sys.exit("usage: docs_test.py PROJECT_ROOT BUILD_DIR EXECUTABLE...")
    root, build, executables = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3:]
    faults = check_help_pointers(root, build, executables)
    for paths, blocks_of in ((doc_files(root), markdown_blocks), (readme_files(root), readme_blocks)):
        blocks = 0
        for path in paths:
            text = open(path, encoding="utf-8").read()
            blocks += len(blocks_of(text))
            if path.endswith(".md"):
                faults += check_links(path, text, root)
            faults += check_version_only_in_console_blocks(path, text, root)
            faults += check_console_blocks(path, text, root, build)
        if blocks == 0:
            faults.append("no console block at all in %s and the like: the convention is gone" %
                          os.path.relpath(paths[0], root) if paths else "no files to read")
    for fault in faults:
        print(fault, file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
