"""What DMOJ pays for every submission: compiling the bridged checker's single
file, which it does in a fresh worker each time. The file of checker-dmoj,
which holds only the library sources it uses, is compiled in turn with one that
holds the whole library, with the command line of DMOJ's CPP17 executor.
"""
import os
import statistics
import subprocess
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DMOJ_MAIN = os.path.join(ROOT, "dmoj", "main.cpp")
TARGET = 0.5


def dmoj_compile(source, executable):
    return ["g++", "-Wall", source, "-DONLINE_JUDGE", "-O2", "-lm", "-march=native", "-std=c++17", "-s",
            "-o", executable]


def timed_compile(source, executable):
    start = time.perf_counter()
    subprocess.run(dmoj_compile(source, executable), check=True)
    return time.perf_counter() - start


def compile_row(rounds):
    """Medians of the compile times of both files and of the per-round ratios."""
    with tempfile.TemporaryDirectory() as folder:
        used = os.path.join(folder, "checker-dmoj.cpp")
        whole = os.path.join(folder, "checker-dmoj-whole-library.cpp")
        amalgamate = os.path.join(ROOT, "deploy", "amalgamate.py")
        subprocess.run(["python3", amalgamate, DMOJ_MAIN, used], check=True)
        subprocess.run(["python3", amalgamate, "--whole-library", DMOJ_MAIN, whole], check=True)
        executable = os.path.join(folder, "checker")
        timed_compile(used, executable)
        used_times, whole_times, ratios = [], [], []
        for _ in range(rounds):
            used_times.append(timed_compile(used, executable))
            whole_times.append(timed_compile(whole, executable))
            ratios.append(used_times[-1] / whole_times[-1])
        sizes = os.path.getsize(used), os.path.getsize(whole)
    return statistics.median(used_times), statistics.median(whole_times), statistics.median(ratios), sizes
