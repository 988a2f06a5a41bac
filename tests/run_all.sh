#!/usr/bin/env bash
# Builds and runs the whole suite twice: as released, and with AddressSanitizer
# and UndefinedBehaviorSanitizer halting on their first report.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    (cd "$dir" && ctest -j "$jobs" --output-on-failure)
}

echo "== release build"
run_suite build-tests -DCMAKE_BUILD_TYPE=Release -DCHECKER_CROSS_BUILDS=ON
echo "== sanitizer build"
run_suite build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHECKER_SANITIZE=ON
