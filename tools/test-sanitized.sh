#!/usr/bin/env bash
# Builds the core, the window framework, the shell helpers, Lumiva, the report
# program's database and their tests a second time with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them. Leaks that Qt and the font
# libraries keep for the process are suppressed by library.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOVT_SANITIZE=ON -DOVT_BENCHMARKS=OFF
cmake --build build-sanitize --target core_tests export_tests host_tests ui_tests app_tests lumiva_tests \
  tabulo_db_tests tabulo_tests structure_library_tests
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$PWD/tools/lsan-suppressions.txt":print_suppressions=0 \
  ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"
