#!/usr/bin/env bash
# Checks the include graph: no two engine/ folders include each other (directly, both ways),
# engine/ includes nothing of game/ or app/, and game/ includes no SDL header.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"
status=0

# "from to" folder pairs of engine/ includes (the first folder level below engine/).
edges=$(grep -rHo --include='*.h' --include='*.cpp' '^#include "engine/[a-z_]*/' engine |
  sed -E 's|^engine/([a-z_]+)/[^:]*:#include "engine/([a-z_]+)/$|\1 \2|' |
  awk '$1 != $2' | sort -u)
while read -r from to; do
  [ -z "$from" ] && continue
  if grep -qx "$to $from" <<<"$edges"; then
    if [[ "$from" < "$to" ]]; then
      echo "engine/$from and engine/$to include each other:"
      grep -rn --include='*.h' --include='*.cpp' "^#include \"engine/$to/" "engine/$from" | sed 's/^/  /'
      grep -rn --include='*.h' --include='*.cpp' "^#include \"engine/$from/" "engine/$to" | sed 's/^/  /'
    fi
    status=1
  fi
done <<<"$edges"

if grep -rn --include='*.h' --include='*.cpp' -E '^#include "(game|app)/' engine; then
  echo "engine/ includes game/ or app/ (above)"
  status=1
fi
if grep -rn --include='*.h' --include='*.cpp' -E '^#include [<"]SDL' game; then
  echo "game/ includes an SDL header (above); SDL stays in engine/ and app/"
  status=1
fi
exit $status
