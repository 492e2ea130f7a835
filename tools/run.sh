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
house=()
if [ $# -eq 1 ] && [ -f "$1" ]; then
  house=("$(realpath "$1")")
fi
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build --target program_folder
if [ $# -eq 0 ] || [ ${#house[@]} -eq 1 ]; then
  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
    exec build/bin/Lumiva "${house[@]}"
  fi
  echo "run.sh: Lumiva needs a display (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen);" \
       "running the plain core host's start-up report instead" >&2
  exec build/bin/ovthost
fi
exec build/bin/ovthost "$@"
