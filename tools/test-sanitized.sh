#!/usr/bin/env bash
# Builds the core, the window framework, the shell helpers, Lumiva, the report
# program's database and their tests a second time with AddressSanitizer and
# UndefinedBehaviorSanitizer (tools/build-sanitized.sh) and runs them. Leaks
# that Qt and the font libraries keep for the process are suppressed by
# library.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build-sanitized.sh core_tests export_tests host_tests ui_tests app_tests lumiva_tests \
  tabulo_db_tests tabulo_tests structure_library_tests fuel_cost_library_tests comment_library_tests
# Each program whole, shuffled, in shards side by side: under the sanitizers
# a process per test would spend most of its time starting.
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions="$PWD/tools/lsan-suppressions.txt":print_suppressions=0
shards=$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))
OVT_TEST_BUILD=build-sanitize OVT_TEST_ORDERS=shuffled OVT_TEST_SHARDS=$shards bash tools/test-whole-programs.sh
