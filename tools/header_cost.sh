#!/usr/bin/env bash
# Prints how many objects rebuild when each given header is touched, read from the dependencies
# ninja recorded in a built tree (so build the tree first), and the tree's total objects.
# Usage: tools/header_cost.sh [HEADER ...] (paths under src/; default: the headers most of the
# program includes). BUILD_DIR picks the tree (default build/sanitize, the one with the tests).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build/sanitize}"
if [[ ! -f "$build/.ninja_deps" ]]; then
  echo "header_cost: no recorded dependencies in $build: build it first (ninja)" >&2
  exit 1
fi
if [[ $# -eq 0 ]]; then
  set -- engine/core/Log.h engine/scene/SceneObject.h game/flow/GameStorage.h game/map/MapCell.h game/flow/DVR.h
fi
deps="$(mktemp)"
trap 'rm -f "$deps"' EXIT
ninja -C "$build" -t deps > "$deps"
for header in "$@"; do
  count=$(awk -v h="$root/src/$header" -v r="src/$header" '
    /^[^ ].*: #deps/ { object = $1 }
    /^ / { sub(/^ +/, ""); if ($0 == h || $0 ~ ("(^|/)" r "$")) print object }' "$deps" | sort -u | wc -l)
  printf '%-40s %4d\n' "$header" "$count"
done
printf '%-40s %4d\n' "(objects in the tree)" "$(grep -c ': #deps' "$deps")"
