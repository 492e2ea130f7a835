#!/usr/bin/env bash
# Builds the fuzz targets and the seed writer into the sanitized build
# (build-sanitize/fuzz/, tools/build-sanitized.sh): after the sanitized
# tests, only the targets themselves are left to compile.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build-sanitized.sh fuzz_targets
