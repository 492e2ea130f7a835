#!/usr/bin/env bash
# libovtcore.so exports only the core's own names, which are C names: no
# C++ (mangled, "_Z") symbol of the core or of the standard library.
set -euo pipefail
library=$1
names=$(nm -D --defined-only "$library" | awk '{print $3}')
[[ -n $names ]] || { echo "no exported names in $library"; exit 1; }
mangled=$(grep '^_Z' <<<"$names" || true)
if [[ -n $mangled ]]; then
  echo "C++ names exported by $library:"
  echo "$mangled"
  exit 1
fi
