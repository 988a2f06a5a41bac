#!/usr/bin/env bash
# fuzz/run.sh SECONDS
# Builds the checker and the fuzzing oracle with AFL++ instrumentation,
# AddressSanitizer and UndefinedBehaviorSanitizer, then fuzzes the real program
# for SECONDS from the kept corpus and the examples. Beside it, the readers'
# differential target (block reader against the byte-by-byte reference) runs
# under libFuzzer for as long, and so do the first lines' target (the two
# first lines read side by side, against two whole reads of the reference)
# and the region's target (an answer file through the readers to the exact
# decision, against the slow reference), and the judging's target (a point and
# segments judged by the checker's code, against the exact reference).
# Exits non-zero when any input broke a property (a crash or a hang for AFL++,
# a difference for libFuzzer); the inputs are left in build-fuzz/findings/*/
# crashes and */hangs, build-libfuzzer/findings/, build-libfuzzer/line-pair-findings/,
# build-libfuzzer/region-findings/ and build-libfuzzer/distance-findings/.
set -euo pipefail
seconds=${1:?usage: fuzz/run.sh SECONDS}
cd "$(dirname "$0")/.."

if ! command -v afl-clang-fast++ >/dev/null 2>&1; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "afl++ is not installed (apt-get install afl++ as root)" >&2
        exit 1
    fi
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends afl++
fi

build=build-fuzz
CXX=afl-clang-fast++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCHECKER_FUZZ=ON -DCHECKER_TESTS=OFF -DCHECKER_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
oracle=$build/fuzz/fuzz_oracle

seeds=$build/seeds
rm -rf "$seeds" "$build/findings"
mkdir -p "$seeds"
cp fuzz/corpus/* "$seeds"/
[ -d fuzz/regressions ] && find fuzz/regressions -type f -exec cp {} "$seeds"/ \;
for example in examples/*/; do
    name=$(basename "$example")
    for flags in 0 2; do
        "$oracle" --encode "$flags" "$example/output.txt" "$example/answer.txt" >"$seeds/example-$name-$flags"
    done
done

export AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_UI=1 AFL_NO_AFFINITY=1
export ASAN_OPTIONS=abort_on_error=1:halt_on_error=1:detect_leaks=0:symbolize=0
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1
# Each input runs the checker as a child process; a few instances keep the cores busy.
instances=$(( $(nproc) / 2 ))
[ "$instances" -ge 1 ] || instances=1
[ "$instances" -le 6 ] || instances=6
pids=()
for i in $(seq 1 "$instances"); do
    role=(-S "secondary$i")
    [ "$i" -eq 1 ] && role=(-M main)
    afl-fuzz -i "$seeds" -o "$build/findings" -x fuzz/checker.dict -G 8192 -t 5000 -m none \
        -V "$seconds" "${role[@]}" -- "$oracle" @@ >"$build/afl-$i.log" 2>&1 &
    pids+=($!)
done

# The readers' differential target, in-process under libFuzzer.
libfuzzer=build-libfuzzer
CXX=clang++ cmake -S . -B "$libfuzzer" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHECKER_LIBFUZZER=ON \
    -DCHECKER_TESTS=OFF -DCHECKER_SANITIZE=ON >/dev/null
cmake --build "$libfuzzer" -j "$(nproc)" --target reader_diff_fuzzer line_pair_diff_fuzzer region_diff_fuzzer \
    distance_diff_fuzzer
rm -rf "$libfuzzer/corpus" "$libfuzzer/findings"
mkdir -p "$libfuzzer/corpus" "$libfuzzer/findings"
cp fuzz/readers/corpus/* "$libfuzzer/corpus/"
readers_status=0
(cd "$libfuzzer/findings" && ../fuzz/reader_diff_fuzzer -max_total_time="$seconds" -max_len=4096 \
    -print_final_stats=1 ../corpus >../libfuzzer.log 2>&1) || readers_status=$?
# The first lines read side by side, each file in blocks of its own size, against two whole reads.
rm -rf "$libfuzzer/line-pair-corpus" "$libfuzzer/line-pair-findings"
mkdir -p "$libfuzzer/line-pair-corpus" "$libfuzzer/line-pair-findings"
cp fuzz/readers/line_pair_corpus/* "$libfuzzer/line-pair-corpus/"
(cd "$libfuzzer/line-pair-findings" && ../fuzz/line_pair_diff_fuzzer -max_total_time="$seconds" -max_len=4096 \
    -print_final_stats=1 ../line-pair-corpus >../line-pair-libfuzzer.log 2>&1) || readers_status=$?
# The region's target: an answer through the readers to the exact decision, against the reference.
rm -rf "$libfuzzer/region-corpus" "$libfuzzer/region-findings"
mkdir -p "$libfuzzer/region-corpus" "$libfuzzer/region-findings"
cp fuzz/region/corpus/* "$libfuzzer/region-corpus/"
region_status=0
(cd "$libfuzzer/region-findings" && ../fuzz/region_diff_fuzzer -max_total_time="$seconds" -max_len=2048 \
    -timeout=10 -print_final_stats=1 ../region-corpus >../region-libfuzzer.log 2>&1) || region_status=$?
# The judging's target: a point and segments, the checker's code against the exact reference.
rm -rf "$libfuzzer/distance-corpus" "$libfuzzer/distance-findings"
mkdir -p "$libfuzzer/distance-corpus" "$libfuzzer/distance-findings"
cp fuzz/distance/corpus/* "$libfuzzer/distance-corpus/"
distance_status=0
(cd "$libfuzzer/distance-findings" && ../fuzz/distance_diff_fuzzer -max_total_time="$seconds" -max_len=512 \
    -print_final_stats=1 ../distance-corpus >../distance-libfuzzer.log 2>&1) || distance_status=$?

status=0
for pid in "${pids[@]}"; do wait "$pid" || status=$?; done

stat() { awk -F' *: *' -v key="$1" '$1 == key { sum += $2 } END { print sum + 0 }' "$build"/findings/*/fuzzer_stats; }
echo "instances:        $instances, ${seconds}s each"
echo "executions:       $(stat execs_done)"
echo "corpus (paths):   $(awk -F' *: *' '$1 == "corpus_count" { print $2; exit }' "$build/findings/main/fuzzer_stats")"
echo "edges found:      $(awk -F' *: *' '$1 == "edges_found" { print $2; exit }' "$build/findings/main/fuzzer_stats")"
crashes=$(stat saved_crashes)
hangs=$(stat saved_hangs)
echo "crashes:          $crashes"
echo "hangs:            $hangs"
echo "reader diff runs: $(awk '/stat::number_of_executed_units/ { print $2 }' "$libfuzzer/libfuzzer.log")"
echo "line pair runs:   $(awk '/stat::number_of_executed_units/ { print $2 }' "$libfuzzer/line-pair-libfuzzer.log")"
echo "region diff runs: $(awk '/stat::number_of_executed_units/ { print $2 }' "$libfuzzer/region-libfuzzer.log")"
echo "distance runs:    $(awk '/stat::number_of_executed_units/ { print $2 }' "$libfuzzer/distance-libfuzzer.log")"
if [ "$distance_status" -ne 0 ]; then
    echo "the judging differs from the exact reference; see $libfuzzer/distance-libfuzzer.log and $libfuzzer/distance-findings/" >&2
    exit "$distance_status"
fi
if [ "$region_status" -ne 0 ]; then
    echo "the region differs from its reference; see $libfuzzer/region-libfuzzer.log and $libfuzzer/region-findings/" >&2
    exit "$region_status"
fi
if [ "$readers_status" -ne 0 ]; then
    echo "the readers differ; see $libfuzzer/*libfuzzer.log, $libfuzzer/findings/ and $libfuzzer/line-pair-findings/" >&2
    exit "$readers_status"
fi
if [ "$status" -ne 0 ]; then
    echo "afl-fuzz failed; see $build/afl-*.log" >&2
    exit "$status"
fi
[ "$crashes" -eq 0 ] && [ "$hangs" -eq 0 ]
