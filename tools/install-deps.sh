#!/usr/bin/env bash
# Installs, on Debian 12 as root, the packages the build and the tests need,
# and those named as arguments (what another build adds), skipping the
# apt-get round trip when everything is already there.
set -euo pipefail
# libsqlite3-dev is the report program's database engine; the sqlite3 shell
# lets people and probes look into its files.
# poppler-utils (pdftotext, pdfinfo, pdftoppm) reads back the PDF files the
# report program's tests print.
# xvfb and xauth (which xvfb-run needs) run the window framework's tests under
# a real X server; Qt's X11 platform plugin comes with qt6-base-dev.
# qt6-translations-l10n holds Qt's French texts (standard buttons, the file
# and print dialogs), which Lumiva and Tabulo load when they speak French.
# xdotool moves and presses the X server's pointer for the tests that need a
# user's own mouse events (drags that grab the mouse).
# openbox and xprop (x11-utils): the tests of what a window manager does to a
# window (its frame on the screen, its kept state) start one under Xvfb.
packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev python3 qt6-base-dev fonts-dejavu-core
  libsqlite3-dev sqlite3 poppler-utils xvfb xauth qt6-translations-l10n xdotool openbox x11-utils "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
