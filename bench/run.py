#!/usr/bin/env python3
"""The speed benchmark: `python3 bench/run.py [--rounds N] [--only NAME...]`.

Builds the checker and the benchmark's programs in build-bench/ (Release),
writes the data sets once into build-bench/data/, then for each set runs a
warm-up and N rounds of the checker, the baseline and the two hand-written
peers in turn, checks that all give the same exit status and standard error
every time, and prints the medians of the per-round time ratios of the checker
to each of them and the checker's peak resident memory, as measured by wait4
in bench/launch; then the start-up, the pictures' cost (checker-icpc's, with
the strips, and checker-picture's, with the exact region), and DMOJ's compile of
the checker's single file against 039e1e2's (bench/single_file_compile.py), and
checker-answer on each of its paths against the checker on the same segments.
The pictures' rows count instructions with valgrind's callgrind where it is installed.
"""
import argparse
import os
import statistics
import subprocess
import sys

from single_file_compile import EARLIER as COMPILE_EARLIER, TARGET as COMPILE_TARGET, compile_row

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build-bench")
DATA = os.path.join(BUILD, "data")
MIB = 1024 * 1024

# name, generator arguments, the time target against the baseline, the memory
# target in KiB (a function of the data, or None), and the target against each
# hand-written peer (or None).
DATA_SETS = [
    ("segments-100k", ["segments", "100000"], None, None, None),
    ("segments-1M", ["segments", "1000000"], 1.15, lambda: (1.25 * 16 * 1_000_000 + 8 * MIB) / 1024, None),
    ("segments-4M", ["segments", "4000000"], 1.15, None, None),
    ("blank-tail-500MB", ["blank-tail"], 1.2, None, None),
    # The two lines are read side by side and only what a message quotes is
    # kept of them, so their length costs no memory.
    ("long-line-200MB", ["long-line"], 1.3, lambda: 16 * MIB / 1024, 1 / 3),
]
PEERS = ["baseline", "peer_fscanf", "peer_iostream"]
STARTUP_RUNS = 1000
STARTUP_TARGET = 1.1
STARTUP_MEMORY_KIB = 1024


# The accepted mix of segments; a million-gon whose point fails its rounded
# edges by far less than a pixel of the view (the picture then has its inset);
# and 2·10^6 segments that the point fails, of which only the cap is kept.
PICTURE_SETS = [("segments-1M", ["segments", "1000000"]), ("polygon-1M", ["polygon", "1000000"]),
                ("failing-2M", ["failing", "2000000"])]
# The target is in instructions, counted by callgrind, which the load of a
# shared machine does not move; the wall times are shown beside them.
PICTURE_TARGET = 0.08


def instructions(command, stdin=None):
    """The instructions the command runs, counted by valgrind's callgrind; None without valgrind."""
    out_file = os.path.join(BUILD, "bench.callgrind")
    try:
        with open(stdin or os.devnull, "rb") as given:
            subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out_file}", *command],
                           stdin=given, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    except FileNotFoundError:
        return None
    with open(out_file) as counts:
        for line in counts:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    return None


def picture_row(name, args, rounds):
    """The drawing's own cost on the same test, in time and in peak memory:
    checker-icpc's feedback picture (with the strips) against the checker, the
    target's case, and checker-picture's (with the exact region) against it."""
    folder = ensure_data(name, args)
    checker = os.path.join(BUILD, "checker")
    feedback = os.path.join(BUILD, "bench-feedback")
    os.makedirs(feedback, exist_ok=True)
    svg = os.path.join(BUILD, "bench.svg")
    files = [os.path.join(folder, f) for f in ("input.txt", "output.txt", "answer.txt")]

    def icpc():
        return launch([os.path.join(BUILD, "checker-icpc"), files[0], files[2], feedback], stdin=files[1])

    def picture():
        return run_once(os.path.join(BUILD, "checker-picture"), folder, [svg])

    run_once(checker, folder)
    icpc()
    picture()
    costs = {"icpc": ([], 0), "picture": ([], 0)}
    for _ in range(rounds):
        checker_time, checker_rss, _ = run_once(checker, folder)
        for key, run in (("icpc", icpc), ("picture", picture)):
            time, rss, _ = run()
            overheads, extra = costs[key]
            overheads.append((time - checker_time) / checker_time)
            costs[key] = (overheads, max(extra, rss - checker_rss))
    sizes = {"icpc": os.path.getsize(os.path.join(feedback, "judgeimage.svg")), "picture": os.path.getsize(svg)}
    counted = {"checker": instructions([checker, *files]),
               "icpc": instructions([os.path.join(BUILD, "checker-icpc"), files[0], files[2], feedback], stdin=files[1]),
               "picture": instructions([os.path.join(BUILD, "checker-picture"), *files, svg])}
    row = {}
    for key, (overheads, extra) in costs.items():
        added = None
        if counted["checker"] and counted[key]:
            added = (counted[key] - counted["checker"]) / counted["checker"]
        row[key] = (statistics.median(overheads), sizes[key], extra, added)
    return row


ANSWER_SET = "segments-1M"
ANSWER_SEGMENTS = 1_000_000
ANSWER_TIME_TARGET = 4.0
ANSWER_BYTES_PER_SEGMENT = 64
ANSWER_PATHS_SET = ("answers-1M", ["answers", "1000000"])

# Every path of the validator on 10^6 segments: the name, the validator and its
# arguments (files of the set's folder, or of the mixed set's for "mixed/"), the
# answer it reads on standard input (or None), the exit it must give, and the
# answer file the checker is run on for its figure beside it. The polygon is a
# convex lattice 10^6-gon, so its region keeps every segment as a corner;
# "emptied" adds one segment that leaves no point, so the near miss is
# decided. The regular 10^6-gon of the polygon set, whose rounded corners keep
# few of its lines on the region, is emptied the same way.
ANSWER_PATHS = [
    ("point, mixed segments", "checker-answer", ["mixed/answer.txt"], None, 0, "mixed/answer.txt"),
    ("point, 10^6-gon", "checker-answer", ["point-polygon.txt"], None, 0, "point-polygon.txt"),
    ("point, --picture", "checker-answer", ["point-polygon.txt", "--picture", "@svg"], None, 0, "point-polygon.txt"),
    ("point, --segments", "checker-answer", ["point-polygon.txt", "--segments", "polygon.txt"], None, 0,
     "point-polygon.txt"),
    ("point, segments_in_input", "checker-answer-icpc", ["polygon.txt", "segments_in_input"], "point-polygon.txt",
     42, "point-polygon.txt"),
    ("point, empty region", "checker-answer", ["point-emptied.txt"], None, 1, "point-emptied.txt"),
    ("Impossible, not empty", "checker-answer", ["impossible-polygon.txt"], None, 1, "point-polygon.txt"),
    ("Impossible, its segments", "checker-answer", ["impossible-emptied.txt"], None, 0, "point-emptied.txt"),
    ("Impossible, regular 10^6-gon", "checker-answer", ["impossible-regular-emptied.txt"], None, 0,
     "point-regular-emptied.txt"),
    ("Impossible, --picture", "checker-answer", ["impossible-emptied.txt", "--picture", "@svg"], None, 0,
     "point-emptied.txt"),
    ("Impossible, --segments", "checker-answer", ["impossible.txt", "--segments", "emptied.txt"], None, 0,
     "point-emptied.txt"),
    ("Impossible, segments_in_input", "checker-answer-icpc", ["emptied.txt", "segments_in_input"], "impossible.txt",
     42, "point-emptied.txt"),
]


def answer_rows(rounds):
    """Each path of checker-answer against the checker on a test of the same segments: the median of the
    time ratios, and both peaks in bytes per segment."""
    mixed = ensure_data(ANSWER_SET, dict((d[0], d[1]) for d in DATA_SETS)[ANSWER_SET])
    folder = ensure_data(*ANSWER_PATHS_SET)
    checker = os.path.join(BUILD, "checker")
    svg = os.path.join(BUILD, "bench-answer.svg")

    def place(name):
        if name == "@svg":
            return svg
        if name.startswith("mixed/"):
            return os.path.join(mixed, name[len("mixed/"):])
        return os.path.join(folder, name) if name.endswith(".txt") else name

    rows = []
    for name, program, args, stdin, status, checked in ANSWER_PATHS:
        command = [os.path.join(BUILD, program), *map(place, args)]
        answer_in = place(stdin) if stdin else None
        answer = place(checked)
        test = [os.path.join(mixed, "input.txt"), os.path.join(mixed if checked.startswith("mixed/") else folder,
                                                               "output.txt"), answer]

        def validate():
            time, peak, (got, _, err) = launch(command, stdin=answer_in)
            if got != status:
                sys.exit(f"{name}: {program} exited {got}, not {status}: {err.decode(errors='replace')}")
            return time, peak

        launch([checker, *test])
        validate()
        ratios, peak, checker_peak = [], 0, 0
        for _ in range(rounds):
            checker_time, checker_rss, _ = launch([checker, *test])
            validator_time, validator_peak = validate()
            ratios.append(validator_time / checker_time)
            peak, checker_peak = max(peak, validator_peak), max(checker_peak, checker_rss)
        rows.append((name, statistics.median(ratios), peak * 1024 / ANSWER_SEGMENTS,
                     checker_peak * 1024 / ANSWER_SEGMENTS))
    return rows


def startup_row():
    """The smallest example, run STARTUP_RUNS times in turn with the static C floor."""
    example = os.path.join(ROOT, "examples", "inside")
    files = [os.path.join(example, f) for f in ("input.txt", "output.txt", "answer.txt")]
    lines = subprocess.run([os.path.join(BUILD, "bench", "startup"), str(STARTUP_RUNS), os.path.join(BUILD, "checker"),
                            os.path.join(BUILD, "bench", "startup_floor"), "--", *files],
                           check=True, capture_output=True, text=True).stdout.split("\n")
    (checker_time, checker_peak), (floor_time, _) = [map(float, line.split()) for line in lines[:2]]
    return checker_time, floor_time, checker_peak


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


def launch(command, stdin=None):
    """Runs the command through bench/launch: its time, peak memory and what it printed."""
    out, err = os.path.join(BUILD, "bench.out"), os.path.join(BUILD, "bench.err")
    redirect = ["--stdin", stdin] if stdin else []
    line = subprocess.run([os.path.join(BUILD, "bench", "launch"), out, err, *redirect, *command], check=True,
                          capture_output=True, text=True).stdout.split()
    with open(out, "rb") as o, open(err, "rb") as e:
        printed = (int(line[2]), o.read(), e.read())
    return float(line[0]), int(line[1]), printed


def run_once(program, folder, extra=()):
    files = [os.path.join(folder, f) for f in ("input.txt", "output.txt", "answer.txt")] + list(extra)
    return launch([program, *files])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--only", nargs="*", default=None)
    options = parser.parse_args()
    build()
    checker = os.path.join(BUILD, "checker")
    peers = {name: os.path.join(BUILD, "bench", name) for name in PEERS}
    rows = []
    for name, args, time_target, memory_target, peer_target in DATA_SETS:
        if options.only and name not in options.only:
            continue
        folder = ensure_data(name, args)
        for program in [checker, *peers.values()]:
            run_once(program, folder)
        ratios = {peer: [] for peer in PEERS}
        checker_times, baseline_times, peak, expected = [], [], 0, None
        for _ in range(options.rounds):
            checker_time, checker_rss, (status, _, stderr) = run_once(checker, folder)
            if expected is None:
                expected = (status, stderr)
            if (status, stderr) != expected:
                sys.exit(f"{name}: the checker changed its verdict between rounds")
            checker_times.append(checker_time)
            peak = max(peak, checker_rss)
            for peer, program in peers.items():
                peer_time, _, (peer_status, _, peer_stderr) = run_once(program, folder)
                if (peer_status, peer_stderr) != expected:
                    sys.exit(f"{name}: the checker and {peer} disagree: {expected} / {(peer_status, peer_stderr)}")
                ratios[peer].append(checker_time / peer_time)
                if peer == "baseline":
                    baseline_times.append(peer_time)
        memory_limit = memory_target() if memory_target else None
        rows.append((name, statistics.median(checker_times), statistics.median(baseline_times),
                     [statistics.median(ratios[peer]) for peer in PEERS], time_target, peak, memory_limit,
                     peer_target, expected[0]))

    if not options.only or "startup" in options.only:
        checker_time, floor_time, peak = startup_row()
        print(f"start-up, {STARTUP_RUNS} runs of examples/inside: checker {checker_time * 1000:.3f} ms, "
              f"static C floor {floor_time * 1000:.3f} ms, ratio {checker_time / floor_time:.2f} "
              f"(target {STARTUP_TARGET}), peak {peak / 1024:.2f} MiB (limit {STARTUP_MEMORY_KIB / 1024:.1f})")
    if not options.only or "picture" in options.only:
        for name, args in PICTURE_SETS:
            costs = picture_row(name, args, options.rounds)
            overhead, size, extra, added = costs["icpc"]
            counted = f"{added * 100:.1f}%" if added is not None else "not counted (no valgrind)"
            print(f"picture of {name}: checker-icpc's drawing adds {counted} to the check's instructions "
                  f"(target {PICTURE_TARGET * 100:.0f}%) and {overhead * 100:.1f}% to its time, "
                  f"{size / 1024:.0f} KiB, {max(extra, 0) / 1024:.1f} MiB more at the peak")
            overhead, size, extra, added = costs["picture"]
            counted = f"{added * 100:.1f}%" if added is not None else "not counted"
            print(f"  checker-picture, with the exact region: {counted} of the instructions, {overhead * 100:.1f}% "
                  f"of the time, {size / 1024:.0f} KiB, {max(extra, 0) / 1024:.1f} MiB more at the peak")
    if not options.only or "compile" in options.only:
        used, earlier, whole, ratio, (used_size, earlier_size, whole_size) = compile_row(options.rounds)
        print(f"DMOJ's compile of checker-dmoj.cpp ({used_size / 1024:.0f} KiB): {used[0]:.2f} s, processor "
              f"{used[1]:.2f} s; {COMPILE_EARLIER}'s file ({earlier_size / 1024:.0f} KiB): {earlier[0]:.2f} s, "
              f"processor {earlier[1]:.2f} s; ratio {ratio[0]:.2f}, processor {ratio[1]:.2f} (target "
              f"{COMPILE_TARGET}); with the whole library ({whole_size / 1024:.0f} KiB): {whole[0]:.2f} s, "
              f"processor {whole[1]:.2f} s")
    if not options.only or "answer" in options.only:
        print(f"checker-answer's paths on 10^6 segments (time target {ANSWER_TIME_TARGET:.0f} on mixed segments, "
              f"memory limit {ANSWER_BYTES_PER_SEGMENT} bytes a segment on every path):")
        print(f"  {'path':<31} {'/ checker':>9} {'bytes/seg':>9} {'checker':>8}")
        for name, ratio, bytes_per_segment, checker_bytes in answer_rows(options.rounds):
            print(f"  {name:<31} {ratio:>9.2f} {bytes_per_segment:>9.1f} {checker_bytes:>8.1f}")
    print(f"{'data set':<18} {'checker s':>10} {'baseline s':>10} {'/base':>7} {'target':>7} {'/fscanf':>8} "
          f"{'/iostr':>7} {'target':>7} {'peak MiB':>9} {'limit MiB':>9} {'exit':>5}")
    for name, checker_time, baseline_time, (base, fscanf, iostream), target, peak, limit, peers, status in rows:
        target_text = f"{target:.2f}" if target else "-"
        peers_text = f"{peers:.2f}" if peers else "-"
        limit_text = f"{limit / 1024:.1f}" if limit else "-"
        print(f"{name:<18} {checker_time:>10.3f} {baseline_time:>10.3f} {base:>7.2f} {target_text:>7} "
              f"{fscanf:>8.2f} {iostream:>7.2f} {peers_text:>7} {peak / 1024:>9.1f} {limit_text:>9} {status:>5}")


if __name__ == "__main__":
    main()
