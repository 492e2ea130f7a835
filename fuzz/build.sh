#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/, apart from the main
# build, whose program folder (build/bin, made first) gives them their data.
set -euo pipefail
cd "$(dirname "$0")/.."
# clang with its runtime libraries: libFuzzer and the sanitizers.
bash tools/install-deps.sh clang libclang-rt-14-dev
[[ -d build/bin/Dat ]] || { echo "fuzz/build.sh: build the project first (build/bin/Dat)"; exit 1; }
# -O1 with line tables, as fuzzing builds usually are: quick to build, and
# a finding still names its file and line.
CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE= \
  -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" \
  -DOVT_PROGRAM_DIR="$PWD/build/bin"
cmake --build build-fuzz ${FUZZ_JOBS:+-j "$FUZZ_JOBS"}
