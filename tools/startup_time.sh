#!/usr/bin/env bash
# Times the game's cold start to its first drawn frame and exit (--frames 1 on a new save,
# SDL's dummy video and audio drivers, the software renderer) against bench/reference's
# startup_reference, the least an SDL start must do (window, renderer, one present, the CJK
# font through fontconfig, the audio device). The two are run in turns, so a machine that is
# busy slows both alike; prints the median of each and their ratio.
# Usage: tools/startup_time.sh [PAIRS] (default 30).
# BUILD_DIR picks the Release build with the benchmarks to use (default build/check).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
pairs="${1:-30}"
build="${BUILD_DIR:-$root/build/check}"

# An existing build keeps its settings; a new one is made as ./check makes it.
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
    -DCF_WERROR=ON -DCF_BUILD_TESTS=OFF -DCF_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" -j 4 --target cellfront startup_reference >/dev/null
reference="$build/bench/startup_reference"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Milliseconds the command took, its output thrown away.
elapsed_ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}

# One unmeasured run of each first: the files they read are then in the page cache for all.
"$reference" >/dev/null 2>&1
"$build/cellfront" --frames 1 --prefs "$work/warm.db" >/dev/null 2>&1

: >"$work/reference" ; : >"$work/game"
for ((i = 0; i < pairs; ++i)); do
  elapsed_ms "$reference" >>"$work/reference"
  elapsed_ms "$build/cellfront" --frames 1 --prefs "$work/new-$i.db" >>"$work/game"
done

python3 - "$work/reference" "$work/game" <<'PY'
import statistics, sys
reference, game = ([int(line) / 1000 for line in open(path)] for path in sys.argv[1:3])
r, g = statistics.median(reference), statistics.median(game)
print(f"reference start: median {r:.1f} ms over {len(reference)} runs")
print(f"game start:      median {g:.1f} ms over {len(game)} runs")
print(f"ratio:           {g / r:.2f}")
PY
