#!/usr/bin/env bash
# A floor of the core uses only the floors below it: every include of a core
# or platform header from the files of FOLDER names one of the ALLOWED
# folders (or files). Prints each include that reaches elsewhere.
# Usage: floor_includes.sh SOURCE_ROOT FOLDER ALLOWED...
set -euo pipefail
root=$1 folder=$2
shift 2
cd "$root"
failed=0
while IFS= read -r hit; do
  target=$(sed -E 's/^[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]+"([^"]*)".*/\1/' <<<"$hit")
  allowed=0
  for prefix in "$@"; do
    [[ $target == "$prefix"* ]] && allowed=1
  done
  if ((!allowed)); then
    echo "$folder reaches above its floor: $hit"
    failed=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"(core|platform)/' "$folder")
exit $failed
