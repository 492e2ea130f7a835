#!/usr/bin/env bash
# Configures the sanitized build (build-sanitize/) and builds the targets
# named as arguments: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer at -O1, with line tables (a report names its
# file and line, and the build stays a fraction of a full debug build). The
# fuzz targets are part of it, so the sanitized tests (tools/test-sanitized.sh)
# and the fuzz targets (fuzz/run.sh) share one compilation of the code.
set -euo pipefail
cd "$(dirname "$0")/.."
# clang with its runtime libraries: libFuzzer and the sanitizers.
bash tools/install-deps.sh clang libclang-rt-14-dev
# The compilers named, not taken from the environment: a folder configured
# before with another compiler is configured afresh.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
  -DOVT_SANITIZE=ON -DOVT_FUZZ=ON -DOVT_BENCHMARKS=OFF
cmake --build build-sanitize --target "$@"
