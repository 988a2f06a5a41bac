#!/usr/bin/env bash
# fuzz/run.sh SECONDS
# Builds the checker and the fuzzing oracle with AFL++ instrumentation,
# AddressSanitizer and UndefinedBehaviorSanitizer, then fuzzes the real program
# for SECONDS from the kept corpus and the examples. Beside it, the readers'
# two differential targets (the block reader, and the first lines read side by
# side, against the byte-by-byte reference) run under libFuzzer for as long.
# Exits non-zero when any input broke a property (a crash or a hang for AFL++,
# a difference for libFuzzer); the inputs are left in
# build-fuzz/findings/*/crashes and */hangs and build-libfuzzer/*/findings/.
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

# The readers' differential targets, in-process under libFuzzer, side by side.
libfuzzer=build-libfuzzer
CXX=clang++ cmake -S . -B "$libfuzzer" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHECKER_LIBFUZZER=ON \
    -DCHECKER_TESTS=OFF -DCHECKER_SANITIZE=ON >/dev/null
cmake --build "$libfuzzer" -j "$(nproc)" --target reader_diff_fuzzer line_pair_diff_fuzzer
readers_status=0
reader_pids=()
for target in reader_diff:corpus line_pair_diff:line_pair_corpus; do
    name=${target%%:*}
    work=$libfuzzer/$name
    rm -rf "$work"
    mkdir -p "$work/corpus" "$work/findings"
    cp "fuzz/readers/${target#*:}"/* "$work/corpus/"
    (cd "$work/findings" && "../../fuzz/${name}_fuzzer" -max_total_time="$seconds" -max_len=4096 \
        -print_final_stats=1 ../corpus >../libfuzzer.log 2>&1) &
    reader_pids+=($!)
done
for pid in "${reader_pids[@]}"; do wait "$pid" || readers_status=$?; done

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
runs() { awk '/stat::number_of_executed_units/ { print $2 }' "$libfuzzer/$1/libfuzzer.log"; }
echo "reader diff runs: $(runs reader_diff)"
echo "line pair runs:   $(runs line_pair_diff)"
if [ "$readers_status" -ne 0 ]; then
    echo "the readers differ; see $libfuzzer/*/libfuzzer.log and $libfuzzer/*/findings/" >&2
    exit "$readers_status"
fi
if [ "$status" -ne 0 ]; then
    echo "afl-fuzz failed; see $build/afl-*.log" >&2
    exit "$status"
fi
[ "$crashes" -eq 0 ] && [ "$hangs" -eq 0 ]
