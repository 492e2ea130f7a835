#!/usr/bin/env python3
"""The first open of a house in a process, as a user waits for it.

Times whole runs of the plain host: `ovthost` alone (start-up on the shipped
data) and `ovthost open h.hdf calc` (start-up, the first open of the default
generated house and its calculation), alternated so that both see the same
machine, and prints the median of each and their ratio. Goal: a ratio of at
most 1.5.

    python3 bench/first_open.py [--host build/bin/ovthost] [--runs 41]
"""
import argparse
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def timed(command, folder):
    """Wall and processor seconds of one run; fails on a failed run."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    done = subprocess.run(command, cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if done.returncode != 0:
        sys.exit(f"{' '.join(map(str, command))} failed: {done.stderr.decode(errors='replace')}")
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", type=Path, default=ROOT / "build/bin/ovthost")
    parser.add_argument("--runs", type=int, default=41)
    args = parser.parse_args()
    host = args.host.resolve()
    with tempfile.TemporaryDirectory(prefix="ovt-first-open-") as folder:
        subprocess.run([host, "new", "build", "save", "h.hdf"], cwd=folder, check=True,
                       stdout=subprocess.DEVNULL)
        alone = [host]
        opened = [host, "open", "h.hdf", "calc"]
        for command in (alone, opened):  # a warm file cache for both
            timed(command, folder)
        runs = {"start-up alone": [], "open h.hdf calc": []}
        for _ in range(args.runs):
            runs["start-up alone"].append(timed(alone, folder))
            runs["open h.hdf calc"].append(timed(opened, folder))
    medians = {}
    for name, times in runs.items():
        medians[name] = tuple(statistics.median(t[k] for t in times) for k in (0, 1))
        wall, cpu = medians[name]
        print(f"{name:16} median of {args.runs}: {wall * 1e3:7.2f} ms wall, {cpu * 1e3:7.2f} ms processor")
    (wall0, cpu0), (wall1, cpu1) = medians.values()
    print(f"ratio open h.hdf calc / start-up alone: {wall1 / wall0:.2f} wall, {cpu1 / cpu0:.2f} processor "
          "(goal: at most 1.5)")


if __name__ == "__main__":
    main()
