#!/bin/bash
# tests/update_help_golden.sh BUILD_DIR GOLDEN_DIR EXECUTABLE...
#
# Writes what each executable's --help prints into GOLDEN_DIR/<executable>.txt,
# the files the help tests compare with. Run through the build's target
# update_help_golden after a help text changed on purpose, and read the diff
# before committing it: the files are what a person checked.
set -euo pipefail
build=$1
golden=$2
shift 2
mkdir -p "$golden"
for executable in "$@"; do
    "$build/$executable" --help >"$golden/$executable.txt"
done
