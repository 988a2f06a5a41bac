"""What DMOJ pays for every submission: compiling the bridged checker's single
file, which it does in a fresh worker each time. The file of checker-dmoj,
which holds only the library sources it uses, is compiled in turn with one that
holds the whole library, with the command line of DMOJ's CPP17 executor.
"""
import os
import resource
import statistics
import subprocess
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TARGET = 0.5


def dmoj_compile(source, executable):
    return ["g++", "-Wall", source, "-DONLINE_JUDGE", "-O2", "-lm", "-march=native", "-std=c++17", "-s",
            "-o", executable]


def timed_compile(source, executable):
    """Wall time and the compiler's processor time (user and system): on a
    shared machine the second moves far less with the load."""
    start = time.perf_counter()
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(dmoj_compile(source, executable), check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime
    return time.perf_counter() - start, cpu


def compile_row(rounds):
    """Medians, for both files, of the wall and processor times, and of the
    per-round ratios of the two (used over whole), wall and processor."""
    with tempfile.TemporaryDirectory() as folder:
        used = os.path.join(folder, "checker-dmoj.cpp")
        whole = os.path.join(folder, "checker-dmoj-whole-library.cpp")
        amalgamate = os.path.join(ROOT, "deploy", "amalgamate.py")
        subprocess.run(["python3", amalgamate, "checker-dmoj", used], check=True)
        subprocess.run(["python3", amalgamate, "--whole-library", "checker-dmoj", whole], check=True)
        executable = os.path.join(folder, "checker")
        timed_compile(used, executable)
        used_times, whole_times = [], []
        for _ in range(rounds):
            used_times.append(timed_compile(used, executable))
            whole_times.append(timed_compile(whole, executable))
        sizes = os.path.getsize(used), os.path.getsize(whole)

    def median(values):
        return tuple(statistics.median(column) for column in zip(*values))

    ratios = [(u[0] / w[0], u[1] / w[1]) for u, w in zip(used_times, whole_times)]
    return median(used_times), median(whole_times), median(ratios), sizes
