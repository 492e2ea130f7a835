#!/usr/bin/env bash
# Installs what is missing, configures, builds, compiles each header of the
# libraries and programs on its own, and runs every test: each test
# in a process of its own (CTest), then each test program whole, in order and
# shuffled, the window framework's and Lumiva's tests once more under a real
# X server, then every benchmark once as a smoke run.
set -euo pipefail
cd "$(dirname "$0")/.."
# clang, as the sanitized build: with its precompiled headers it compiles the
# libraries in two thirds of the time GCC takes, and the Qt ones in a third.
# A folder configured before with another compiler is configured afresh.
bash tools/install-deps.sh clang
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++
cmake --build build
# The build precompiles the common headers, which would hide a header that
# does not include what it uses: each is compiled on its own as well.
python3 tools/check-headers.py build
ctest --test-dir build --output-on-failure -j"$(nproc)"
bash tools/test-whole-programs.sh
# Xvfb without a window manager: windows are mapped, exposed, activated and
# focused by a real X server, which the offscreen platform only imitates.
echo "ui_tests and lumiva_tests under Xvfb"
QT_QPA_PLATFORM=xcb xvfb-run -a build/bin/ui_tests --gtest_brief=1
QT_QPA_PLATFORM=xcb xvfb-run -a build/bin/lumiva_tests --gtest_brief=1
# One iteration of each: a benchmark that can no longer run fails the run
# (no figure is checked here).
build/bin/core_bench --benchmark_min_time=0
build/bin/library_bench --benchmark_min_time=0
