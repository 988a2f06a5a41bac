#!/usr/bin/env bash
# tests/install_test.sh BUILD_DIR EXECUTABLE...
# `cmake --install` puts the executables CMake lists into PREFIX/bin and
# nothing else, and they run from there.
set -euo pipefail
build=${1:?usage: install_test.sh BUILD_DIR EXECUTABLE...}
shift
[ $# -gt 0 ] || { echo "usage: install_test.sh BUILD_DIR EXECUTABLE..." >&2; exit 2; }
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
installed=$(cd "$prefix" && find . -type f | sort | tr '\n' ' ')
expected=$(printf './bin/%s\n' "$@" | sort | tr '\n' ' ')
if [ "$installed" != "$expected" ]; then
    echo "installed: $installed" >&2
    echo "expected:  $expected" >&2
    exit 1
fi
"$prefix/bin/checker" --help | head -n 1 | grep -q "^KORVANE "
