#!/usr/bin/env bash
# The main job: installs what is missing, builds, and starts the core with
# the plain host on the data files the build lays out in build/bin (the
# program folder). Arguments are passed to the host: bash tools/run.sh [COMMAND [ARGS]]...
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build
exec build/bin/ovthost "$@"
