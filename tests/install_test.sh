#!/usr/bin/env bash
# tests/install_test.sh BUILD_DIR
# `cmake --install` puts the executables into PREFIX/bin and nothing else,
# and they run from there.
set -euo pipefail
build=${1:?usage: install_test.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
installed=$(cd "$prefix" && find . -type f | sort | tr '\n' ' ')
expected="./bin/checker ./bin/checker-answer ./bin/checker-answer-icpc ./bin/checker-cms ./bin/checker-dmoj ./bin/checker-icpc ./bin/checker-picture ./bin/checker-visualizer "
if [ "$installed" != "$expected" ]; then
    echo "installed: $installed" >&2
    echo "expected:  $expected" >&2
    exit 1
fi
"$prefix/bin/checker" --help | head -n 1 | grep -q "^KORVANE "
