#!/usr/bin/env python3
"""Compiles each header of the libraries and programs on its own.

The builds precompile the common headers (cmake/precompiled_headers.h), so a
header that uses a name without including what declares it still compiles
there. Here each header is the only include of a translation unit, compiled
(syntax only) with the flags of a source beside it, taken from the build's
compile_commands.json with the precompiled header left out, warnings as
errors.

    python3 tools/check-headers.py BUILD-FOLDER [JOBS]

Prints each header that does not compile alone with the compiler's message,
and exits with status 1 when there is one.
"""
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

# The folders of the libraries and programs, from the checkout's root.
FOLDERS = ("platform", "core", "app", "host", "reports")


def compile_flags(command, source):
    """A source's compile command without its output, its input and the
    precompiled header, turned into a syntax check of standard input."""
    args = shlex.split(command)
    kept = [args[0]]
    i = 1
    while i < len(args):
        arg = args[i]
        if arg in ("-o", "-c"):
            i += 2
            continue
        if arg == "-Xclang" and i + 1 < len(args) and args[i + 1] in ("-include-pch", "-include"):
            i += 4
            continue
        if arg in ("-include", "--include") or arg == source:
            i += 1 if arg == source else 2
            continue
        if arg == "-Winvalid-pch" or arg.startswith("-O"):
            i += 1
            continue
        kept.append(arg)
        i += 1
    return kept + ["-Werror", "-fsyntax-only", "-x", "c++", "-"]


def flags_by_folder(root, build):
    """The compile flags of one project source in each folder that has one."""
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    by_folder = {}
    for entry in entries:
        source = entry["file"]
        if not source.startswith(root + os.sep) or not source.endswith(".cpp"):
            continue
        folder = os.path.dirname(source)
        if folder not in by_folder:
            by_folder[folder] = compile_flags(entry["command"], source)
    return by_folder


def flags_for(header, by_folder, root):
    """The flags of the nearest folder at or above the header's with a source,
    else of a source below it (core/include has none of its own)."""
    folder = os.path.dirname(header)
    while folder != root:
        if folder in by_folder:
            return by_folder[folder]
        below = sorted(f for f in by_folder if f.startswith(folder + os.sep))
        if below:
            return by_folder[below[0]]
        folder = os.path.dirname(folder)
    return None


def check(header, flags, root, build):
    include = '#include "%s"\n' % os.path.relpath(header, root)
    run = subprocess.run(flags, input=include, capture_output=True, text=True, cwd=build)
    return header, run.returncode, run.stdout + run.stderr


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    build = os.path.abspath(sys.argv[1])
    # The processors this process may run on (taskset limits them), not all
    # the machine has: more compilers than processors only share them.
    jobs = int(sys.argv[2]) if len(sys.argv) == 3 else len(os.sched_getaffinity(0))
    by_folder = flags_by_folder(root, build)
    headers = sorted(
        os.path.join(dirpath, name)
        for folder in FOLDERS
        for dirpath, _, names in os.walk(os.path.join(root, folder))
        for name in names
        if name.endswith(".h"))
    failures = []
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        runs = []
        for header in headers:
            flags = flags_for(header, by_folder, root)
            if flags is None:
                failures.append((header, "no source of the build in its folder or above it"))
                continue
            runs.append(pool.submit(check, header, flags, root, build))
        for run in runs:
            header, status, output = run.result()
            if status != 0:
                failures.append((header, output))
    for header, output in failures:
        print("%s does not compile on its own:\n%s" % (os.path.relpath(header, root), output))
    print("%d headers compiled on their own, %d failed" % (len(headers), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
