#!/usr/bin/env bash
# tests/sanitizer_flags_link_test.sh SOURCE_DIR
# A build that asks for a sanitizer in CMAKE_CXX_FLAGS, not through
# CHECKER_SANITIZE, links dynamically by itself: a static link of a sanitized
# program fails. The checker it builds judges an example.
set -euo pipefail
source=${1:?usage: sanitizer_flags_link_test.sh SOURCE_DIR}
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT

cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCHECKER_TESTS=OFF \
    "-DCMAKE_CXX_FLAGS=-fsanitize=undefined -fno-sanitize-recover=all" >/dev/null
cmake --build "$build" --target checker -j 2 >/dev/null
example="$source/examples/inside"
"$build/checker" "$example/input.txt" "$example/output.txt" "$example/answer.txt" 2>/dev/null | grep -qx "ok "
if ! readelf -d "$build/checker" | grep -q NEEDED; then
    echo "the sanitized checker is not linked dynamically" >&2
    exit 1
fi
