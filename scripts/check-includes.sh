#!/usr/bin/env bash
# Fails on an include that points down the list of folders, or sideways between the three screen folders,
# and on SDL anywhere but in engine/sdl.
set -euo pipefail
cd "$(dirname "$0")/../src"

declare -A rank=([engine]=0 [platform]=1 [framework]=2 [sdk]=3 [services]=4 [board]=5
                 [level_screens]=6 [home]=6 [daily]=6 [app]=7)
status=0
while IFS=: read -r file line text; do
  from=${file%%/*}
  to=${text#*\"}
  to=${to%%/*}
  if [[ $to != "$from" ]] && ((${rank[$to]:-99} >= ${rank[$from]})); then
    echo "src/$file:$line: $from may not $text"
    status=1
  fi
done < <(grep -rnE '^#include "' --include='*.h' --include='*.cpp' -- *)

if grep -rnE '^#include [<"]SDL' -- * | grep -v '^engine/sdl/'; then
  echo "Only src/engine/sdl may include SDL."
  status=1
fi
exit $status
