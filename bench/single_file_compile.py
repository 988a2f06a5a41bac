"""What DMOJ pays for every submission: compiling the bridged checker's single
file, which it does in a fresh worker each time. The file of checker-dmoj, made
from its list of the library sources it links, is compiled in turn with the
file of commit 039e1e2, made by that commit's own amalgamation (which took a
source for each header its first include named, and held the console contract
and the XML report), and with one that holds the whole library, with the
command line of DMOJ's CPP17 executor. The target is against 039e1e2's file.
"""
import os
import resource
import statistics
import subprocess
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TARGET = 0.5
EARLIER = "039e1e2"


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


def earlier_file(folder, path):
    """checker-dmoj's single file as commit EARLIER made it, from that commit's tree."""
    tree = os.path.join(folder, EARLIER)
    os.makedirs(tree)
    archive = subprocess.run(["git", "-C", ROOT, "archive", EARLIER], capture_output=True, check=True).stdout
    subprocess.run(["tar", "-x", "-C", tree], input=archive, check=True)
    subprocess.run(["python3", os.path.join(tree, "deploy", "amalgamate.py"), os.path.join(tree, "dmoj", "main.cpp"),
                    path], check=True)


def compile_row(rounds):
    """Medians, for the three files (used, EARLIER's, whole), of the wall and
    processor times, and of the per-round ratios of the used file's to
    EARLIER's, wall and processor; and the three files' sizes."""
    with tempfile.TemporaryDirectory() as folder:
        used = os.path.join(folder, "checker-dmoj.cpp")
        earlier = os.path.join(folder, f"checker-dmoj-{EARLIER}.cpp")
        whole = os.path.join(folder, "checker-dmoj-whole-library.cpp")
        amalgamate = os.path.join(ROOT, "deploy", "amalgamate.py")
        subprocess.run(["python3", amalgamate, "checker-dmoj", used], check=True)
        earlier_file(folder, earlier)
        subprocess.run(["python3", amalgamate, "--whole-library", "checker-dmoj", whole], check=True)
        executable = os.path.join(folder, "checker")
        timed_compile(used, executable)
        times = {used: [], earlier: [], whole: []}
        for _ in range(rounds):
            for source in times:
                times[source].append(timed_compile(source, executable))
        sizes = tuple(os.path.getsize(source) for source in times)

    def median(values):
        return tuple(statistics.median(column) for column in zip(*values))

    ratios = [(u[0] / e[0], u[1] / e[1]) for u, e in zip(times[used], times[earlier])]
    return median(times[used]), median(times[earlier]), median(times[whole]), median(ratios), sizes
