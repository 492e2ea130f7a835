#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test: each test
# in a process of its own (CTest), then each test program whole, in order and
# shuffled, then every benchmark once as a smoke run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
ctest --test-dir build --output-on-failure -j"$(nproc)"
bash tools/test-whole-programs.sh
# One iteration of each: a benchmark that can no longer run fails the run
# (no figure is checked here).
build/bin/core_bench --benchmark_min_time=0
