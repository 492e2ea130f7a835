#!/usr/bin/env bash
# The public header core/include/ovtcore.h against the library and the core:
# each name libovtcore.so exports is declared by the header (or a header it
# includes), each name declared there is exported, the header's declarations
# compile together with the core's own (a C routine declared with another
# signature does not), and the plain host includes no other core header.
# Usage: public_header.sh LIBRARY SOURCE_ROOT COMPILER
set -euo pipefail
library=$1 root=$2 compiler=$3
header=core/include/ovtcore.h
cd "$root"

# The names that the declarations of the given files beginning with OVT_API
# declare (a declaration may run over several lines).
declared_in() {
  awk '/^OVT_API/ { d = "" } d != "" || /^OVT_API/ { d = d " " $0 } d != "" && /;/ { print d; d = "" }' "$@" |
    sed -E 's/\(.*//; s/[ ;]*$//; s/.*[^A-Za-z0-9_]([A-Za-z_][A-Za-z0-9_]*)$/\1/'
}

included=$(grep -o '^#include "core/[^"]*"' "$header" | sed 's/^#include "//; s/"$//')
declared=$(declared_in "$header" $included | sort -u)
exported=$(nm -D --defined-only "$library" | awk '{print $3}' | sort -u)
failed=0
undeclared=$(comm -23 <(echo "$exported") <(echo "$declared"))
if [[ -n $undeclared ]]; then
  echo "exported by $library but not declared by $header:"; echo "$undeclared"; failed=1
fi
unexported=$(comm -13 <(echo "$exported") <(echo "$declared"))
if [[ -n $unexported ]]; then
  echo "declared by $header but not exported by $library:"; echo "$unexported"; failed=1
fi

declaring=$(grep -rl --include='*.h' '^OVT_API' core | sort)
{
  echo "#include \"$header\""
  for h in $declaring; do echo "#include \"$h\""; done
} | "$compiler" -std=c++20 -fsyntax-only -I "$root" -x c++ - || {
  echo "the declarations of $header do not compile with the core's own"; failed=1
}

others=$(grep -n '^#include "core/' host/*.h host/*.cpp | grep -v "\"$header\"" || true)
if [[ -n $others ]]; then
  echo "the plain host includes core headers other than $header:"; echo "$others"; failed=1
fi
exit $failed
