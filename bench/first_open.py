#!/usr/bin/env python3
"""Whole commands of the plain host against its start-up alone.

Times whole runs of `ovthost` alone (start-up on the shipped data) and of
each command below on the default generated house (an interactive-program
house with two years of stations and the gas meters of data/examples for
the reconciliation; the energy-code run on the code house of data/examples), alternated so that all see the same machine, and prints
the median of each, its ratio to start-up alone and the goal beside it.

    python3 bench/first_open.py [--host build/bin/ovthost] [--runs 41]
"""
import argparse
import resource
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Each command with the most its run may take, as a multiple of start-up alone.
COMMANDS = [
    ("open h.hdf calc", ["open", "h.hdf", "calc"], 1.3),
    ("open h.hdf calc results h.hdf", ["open", "h.hdf", "calc", "results", "h.hdf"], 1.5),
    ("open h.hdf rate", ["open", "h.hdf", "rate"], 1.5),
    ("open c.hdf code-mode energy-code", ["open", "c.hdf", "code-mode", "energy-code"], 1.5),
    ("open h.hdf reconcile", ["open", "h.hdf", "reconcile", "O2019.WTH", "2"], 1.5),
]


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
    host = [args.host.resolve(), "--type", "2001"]
    with tempfile.TemporaryDirectory(prefix="ovt-first-open-") as folder:
        gas = ROOT / "data/examples/gas.txt"
        subprocess.run(host + ["new", "build", "station-save", "Ottawa 2019", "O2019.WTH", "station-save",
                               "Ottawa 2020", "O2020.WTH", "meters", gas, "save", "h.hdf"],
                       cwd=folder, check=True, stdout=subprocess.DEVNULL)
        subprocess.run(host + ["quick", ROOT / "data/examples/code-house.txt", "build", "save", "c.hdf"],
                       cwd=folder, check=True, stdout=subprocess.DEVNULL)
        runs = {"start-up alone": (host, None)}
        runs.update({name: (host + words, goal) for name, words, goal in COMMANDS})
        for command, _ in runs.values():  # a warm file cache for all
            timed(command, folder)
        times = {name: [] for name in runs}
        for _ in range(args.runs):
            for name, (command, _) in runs.items():
                times[name].append(timed(command, folder))
    medians = {name: tuple(statistics.median(t[k] for t in runs_) for k in (0, 1)) for name, runs_ in times.items()}
    wall0, cpu0 = medians["start-up alone"]
    print(f"median of {args.runs} runs          wall ms  processor ms  ratio wall  ratio processor  goal")
    for name, (wall, cpu) in medians.items():
        goal = runs[name][1]
        ratios = f"{wall / wall0:10.2f}  {cpu / cpu0:15.2f}  at most {goal}" if goal else ""
        print(f"{name:30} {wall * 1e3:8.2f}  {cpu * 1e3:12.2f}  {ratios}")


if __name__ == "__main__":
    main()
