#!/usr/bin/env bash
# Checks the direction of dependencies between the source folders by their include lines:
#   engine/                                     includes only engine/
#   foundation: core/, ui/                      includes engine/ and the foundation
#   play: board/, launcher/, obstacles/         includes the foundation and the play
#   features: level_flow/, economy/, map/,      includes the play, the foundation and the
#             events/, services/                features
#   app/ (the composition root)                 includes anything; nothing else includes app/
# Every include that points upward is printed as "file:line: ..." and the check fails.
#
#   scripts/check_layering.sh [SOURCE_DIR]   check a source tree (default: this checkout)
#   scripts/check_layering.sh --self-test    plant upward includes in a scratch tree and check
#                                            that each is reported and a clean tree passes
set -euo pipefail

# The rank of a top-level folder; empty for folders outside the rule (tests, tools, bench).
rank_of() {
  case "$1" in
    engine) echo 0 ;;
    core | ui) echo 1 ;;
    board | launcher | obstacles) echo 2 ;;
    level_flow | economy | map | events | services) echo 3 ;;
    app) echo 4 ;;
    *) echo "" ;;
  esac
}

check_tree() {
  local root=$1 failures=0 file line text target from to from_rank to_rank
  [ -d "$root" ] || { echo "check_layering: no folder $root" >&2; return 2; }
  while IFS=: read -r file line text; do
    target=${text#*\"}
    target=${target%%\"*}
    [[ "$target" == */* ]] || continue
    from=${file%%/*}
    to=${target%%/*}
    from_rank=$(rank_of "$from")
    to_rank=$(rank_of "$to")
    [ -n "$from_rank" ] || continue
    if [ -z "$to_rank" ]; then
      echo "$file:$line: includes \"$target\": $from/ may include no file of $to/"
      failures=$((failures + 1))
    elif [ "$from" = engine ] && [ "$to" != engine ]; then
      echo "$file:$line: includes \"$target\": engine/ includes only engine/"
      failures=$((failures + 1))
    elif [ "$to" = app ] && [ "$from" != app ]; then
      echo "$file:$line: includes \"$target\": nothing includes the composition root app/"
      failures=$((failures + 1))
    elif [ "$to_rank" -gt "$from_rank" ]; then
      echo "$file:$line: includes \"$target\": $from/ sits below $to/ and may not include it"
      failures=$((failures + 1))
    fi
  done < <(cd "$root" && grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
             engine core ui board launcher obstacles level_flow economy map events services app 2>/dev/null || true)
  if [ "$failures" -gt 0 ]; then
    echo "check_layering: $failures include line(s) point against the direction of dependencies" \
         "(see the README's layout section)"
    return 1
  fi
  echo "check_layering: every include follows the direction of dependencies"
}

self_test() {
  local scratch out status=0
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' RETURN
  mkdir -p "$scratch"/{engine,core/common,board,map,app}
  printf '#pragma once\n#include <vector>\n#include "engine/Log.h"\n' >"$scratch/core/common/Low.h"
  printf '#include "core/common/Low.h"\n#include "board/Play.h"\n' >"$scratch/board/Play.h"
  printf '#include "board/Play.h"\n#include "core/common/Low.h"\n' >"$scratch/map/Feature.cpp"
  printf '#include "map/Feature.h"\n' >"$scratch/app/Root.cpp"
  printf '#pragma once\n' >"$scratch/engine/Log.h"
  if ! out=$(check_tree "$scratch"); then
    echo "self-test: a clean tree failed:"; echo "$out"; return 1
  fi
  # Each planted line must be reported with its file and line number.
  printf '\n#include "board/Play.h"\n' >>"$scratch/core/common/Low.h"
  printf '#include "app/Root.h"\n' >>"$scratch/map/Feature.cpp"
  printf '#include "core/common/Low.h"\n' >>"$scratch/engine/Log.h"
  printf '#include "tests/fixtures/LogCapture.h"\n' >>"$scratch/board/Play.h"
  if out=$(check_tree "$scratch"); then
    echo "self-test: upward includes passed the check:"; echo "$out"; return 1
  fi
  for expected in 'core/common/Low.h:5: includes "board/Play.h"' 'map/Feature.cpp:3: includes "app/Root.h"' \
                  'engine/Log.h:2: includes "core/common/Low.h"' 'board/Play.h:3: includes "tests/fixtures/LogCapture.h"'; do
    if ! grep -qF "$expected" <<<"$out"; then
      echo "self-test: expected the report to name $expected; it said:"; echo "$out"; status=1
    fi
  done
  [ "$status" -eq 0 ] && echo "self-test: planted upward includes are reported by file and line"
  return "$status"
}

if [ "${1:-}" = "--self-test" ]; then
  self_test
else
  check_tree "${1:-$(cd "$(dirname "$0")/.." && pwd)}"
fi
