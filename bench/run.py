#!/usr/bin/env python3
"""The speed benchmark: `python3 bench/run.py [--rounds N] [--only NAME...]`.

Builds the checker and the benchmark's programs in build-bench/ (Release),
writes the data sets once into build-bench/data/, then for each set runs a
warm-up and N rounds of the checker and the baseline in turn, checks that both
give the same exit status and standard error every time, and prints the median
of the per-round time ratios checker/baseline and the checker's peak resident
memory, as measured by wait4 in bench/launch.
"""
import argparse
import os
import statistics
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build-bench")
DATA = os.path.join(BUILD, "data")
MIB = 1024 * 1024

# name, generator arguments, the time target, and the memory target in KiB
# (a function of the data, or None).
DATA_SETS = [
    ("segments-100k", ["segments", "100000"], None, None),
    ("segments-1M", ["segments", "1000000"], 1.5, lambda: (1.25 * 16 * 1_000_000 + 8 * MIB) / 1024),
    ("segments-4M", ["segments", "4000000"], None, None),
    ("blank-tail-500MB", ["blank-tail"], 3.0, None),
    ("long-line-200MB", ["long-line"], 3.0, lambda: 1.25 * 2 * 200 * MIB / 1024),
]


def build():
    subprocess.run(["cmake", "-S", ROOT, "-B", BUILD, "-DCMAKE_BUILD_TYPE=Release", "-DCHECKER_BENCH=ON",
                    "-DCHECKER_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", BUILD, "-j", str(os.cpu_count() or 2)], check=True,
                   stdout=subprocess.DEVNULL)


def ensure_data(name, args):
    folder = os.path.join(DATA, name)
    done = os.path.join(folder, ".complete")
    if not os.path.exists(done):
        os.makedirs(folder, exist_ok=True)
        print(f"writing {name} ...", file=sys.stderr)
        generator = os.path.join(BUILD, "bench", "generate_data")
        subprocess.run([generator, *args, folder], check=True)
        open(done, "w").close()
    return folder


def run_once(program, folder):
    out, err = os.path.join(BUILD, "bench.out"), os.path.join(BUILD, "bench.err")
    files = [os.path.join(folder, f) for f in ("input.txt", "output.txt", "answer.txt")]
    line = subprocess.run([os.path.join(BUILD, "bench", "launch"), out, err, program, *files], check=True,
                          capture_output=True, text=True).stdout.split()
    with open(out, "rb") as o, open(err, "rb") as e:
        printed = (int(line[2]), o.read(), e.read())
    return float(line[0]), int(line[1]), printed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--only", nargs="*", default=None)
    options = parser.parse_args()
    build()
    checker = os.path.join(BUILD, "checker")
    baseline = os.path.join(BUILD, "bench", "baseline")
    rows = []
    for name, args, time_target, memory_target in DATA_SETS:
        if options.only and name not in options.only:
            continue
        folder = ensure_data(name, args)
        run_once(checker, folder)
        run_once(baseline, folder)
        ratios, checker_times, baseline_times, peak, expected = [], [], [], 0, None
        for _ in range(options.rounds):
            checker_time, checker_rss, checker_printed = run_once(checker, folder)
            baseline_time, _, baseline_printed = run_once(baseline, folder)
            status, _, stderr = checker_printed
            if expected is None:
                expected = (status, stderr)
            if (status, stderr) != expected or (baseline_printed[0], baseline_printed[2]) != expected:
                sys.exit(f"{name}: the checker and the baseline disagree: {checker_printed} / {baseline_printed}")
            ratios.append(checker_time / baseline_time)
            checker_times.append(checker_time)
            baseline_times.append(baseline_time)
            peak = max(peak, checker_rss)
        memory_limit = memory_target() if memory_target else None
        rows.append((name, statistics.median(checker_times), statistics.median(baseline_times),
                     statistics.median(ratios), time_target, peak, memory_limit, expected[0]))

    print(f"{'data set':<18} {'checker s':>10} {'baseline s':>10} {'ratio':>7} {'target':>7} "
          f"{'peak MiB':>9} {'limit MiB':>9} {'exit':>5}")
    for name, checker_time, baseline_time, ratio, target, peak, limit, status in rows:
        target_text = f"{target:.1f}" if target else "-"
        limit_text = f"{limit / 1024:.1f}" if limit else "-"
        print(f"{name:<18} {checker_time:>10.3f} {baseline_time:>10.3f} {ratio:>7.2f} {target_text:>7} "
              f"{peak / 1024:>9.1f} {limit_text:>9} {status:>5}")


if __name__ == "__main__":
    main()
