#!/usr/bin/env bash
# Builds and runs the whole suite twice: as released, and with AddressSanitizer
# and UndefinedBehaviorSanitizer halting on their first report. Ends with each
# run's tests that did not run or failed, a line of counts per run and, last,
# the total (tests/ctest_summary.py); exits 1 when a test failed.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    # A failed test does not stop the other run: the summary counts it.
    (cd "$dir" && ctest -j "$jobs" --output-on-failure) | tee "$dir/ctest.log" || true
}

echo "== release build"
run_suite build-tests -DCMAKE_BUILD_TYPE=Release -DCHECKER_CROSS_BUILDS=ON
echo "== sanitizer build"
run_suite build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHECKER_SANITIZE=ON
echo "== summary"
python3 tests/ctest_summary.py release build-tests/ctest.log sanitizers build-sanitize/ctest.log
