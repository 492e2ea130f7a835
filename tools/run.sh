#!/usr/bin/env bash
# The main job: installs what is missing, builds the programs and their data
# (the program folder, not the tests), and starts the program.
#
#   bash tools/run.sh [HOUSE-FILE]          Lumiva, with the house file open
#   bash tools/run.sh COMMAND [ARGS]...     the plain core host's commands
#
# Lumiva needs a display (DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM set
# by the user, for example to offscreen). Without one, run.sh says so on
# standard error and runs the plain host's start-up report instead. Ctrl+C
# ends Lumiva as the end of a session does.
set -euo pipefail
started_in=$PWD
cd "$(dirname "$0")/.."
# clang in Release, as tools/test.sh configures build/: the two scripts share
# one build instead of each configuring it afresh with its own compiler.
bash tools/install-deps.sh clang
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++
cmake --build build --target program_folder
# One argument naming a file is a house file, looked for once the build has
# made the shipped ones (build/bin/USER/SAMPLE.HDF on a fresh clone).
house=()
if [ $# -eq 1 ]; then
  case "$1" in
    /*) named=$1 ;;
    *) named=$started_in/$1 ;;
  esac
  if [ -f "$named" ]; then house=("$(realpath "$named")"); fi
fi
if [ $# -eq 0 ] || [ ${#house[@]} -eq 1 ]; then
  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
    exec build/bin/Lumiva "${house[@]}"
  fi
  echo "run.sh: Lumiva needs a display (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen);" \
       "running the plain core host's start-up report instead" >&2
  exec build/bin/ovthost
fi
exec build/bin/ovthost "$@"
