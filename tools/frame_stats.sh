#!/usr/bin/env bash
# Measures the windowed game's frame times on a busy level: a copy of the content whose first
# level is a 30-cell field (5 x 6: two rows of the player's, two of neutral cells, two of two
# enemies') played by the greedy bot, drawn at 540 x 960 by SDL's software renderer under the
# dummy video driver. Prints the median and 95th percentile of update, draw and whole frame.
# Usage: tools/frame_stats.sh [FRAMES] (default 1800, 30 s at 60 frames a second).
# Further arguments go to the game (for example --screenshot shot.png).
# BUILD_DIR picks the Release build to use (default build/check); an existing build keeps its
# settings, a new one is made as ./check makes it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
frames="${1:-1800}"
build="${BUILD_DIR:-$root/build/check}"

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
    -DCF_WERROR=ON -DCF_BUILD_TESTS=OFF -DCF_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" -j 4 --target cellfront >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$root/content" "$work/content"
python3 - "$work/content/levels" <<'PY'
import json, sys
levels = sys.argv[1]
teams = ["Player", "Player", "None", "None", "Enemy_1", "Enemy_2"]
cells = []
for row, team in enumerate(teams):
    for column in range(5):
        owner = team
        if team == "Enemy_1" and column >= 3: owner = "Enemy_2"
        if team == "Enemy_2" and column < 2: owner = "Enemy_1"
        cells.append({"name": f"c{row}{column}", "position": [-4.0 + 2.0 * column, -5.0 + 2.0 * row],
                      "hitRadius": 0.7, "triggerRadius": 0.95, "team": owner,
                      "power": 12 if owner != "None" else 6})
rule = {"growthInterval": 1.5, "growthPower": 1, "maxPower": 60}
level = {"name": "frame_field", "marchingSpeed": 2.0, "camera": [0.0, 18.0, -10.2],
         "rules": {team: rule for team in ["None", "Player", "Enemy_1", "Enemy_2"]},
         "cells": cells,
         "enemies": {team: {"minMaxAttackInterval": [1.0, 2.0], "allowedAttackPlayerTurn": 0}
                     for team in ["Enemy_1", "Enemy_2"]}}
json.dump(level, open(f"{levels}/frame_field.json", "w"), indent=1)
index = json.load(open(f"{levels}/levels.json"))
index["storages"][0]["levels"].insert(0, "frame_field.json")
json.dump(index, open(f"{levels}/levels.json", "w"), indent=1)
PY

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
  "$build/cellfront" --content "$work/content" --prefs "$work/prefs.db" --level 0 \
  --bot greedy --ads none --frames "$frames" --frame-stats "${@:2}" 2>"$work/log.txt" | tail -n 4
