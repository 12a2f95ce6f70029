#!/usr/bin/env bash
# Measures every speed figure beside its reference, on this machine, now, and prints one line
# each with the load average it was measured under. Each figure is the median of repeated runs,
# and each reference runs in turns with (or inside the same loop as) what it is compared to, so
# a busy machine slows both alike and the ratios hold:
#   start-up     tools/startup_time.sh (the game's cold start against startup_reference, in turns)
#   battle       bench_battle BM_BattleFrame/200 and /2000 against BM_ReferenceDispatch, repeated
#                with the runs interleaved at random
#   busy frame   bench_frame BM_BusyFieldFrame, whose loop replays every frame's texture copies
#   god rays     bench_frame BM_HudFrameWithGodrays, whose loop draws every frame again unturned
#   saves        bench_prefs BM_PrefsSlowestWrite, the 99.9th percentile and slowest write
#   window       tools/frame_stats.sh, the game itself on the busy field (no reference of its own:
#                read it beside the busy frame's replay)
# Usage: tools/speed_figures.sh [REPEATS] (default 5). BUILD_DIR as for tools/startup_time.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
repeats="${1:-5}"
build="${BUILD_DIR:-$root/build/check}"
export BUILD_DIR="$build"

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
    -DCF_WERROR=ON -DCF_BUILD_TESTS=OFF -DCF_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" -j 4 --target cellfront startup_reference bench_battle bench_frame bench_prefs >/dev/null
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

load() { cut -d' ' -f1 /proc/loadavg; }

echo "start-up (load $(load)):"
"$root/tools/startup_time.sh" $((repeats * 6)) | sed 's/^/  /'

echo "battle frame (load $(load)):"
"$build/bench/bench_battle" --benchmark_filter='BM_BattleFrame|BM_ReferenceDispatch' \
  --benchmark_repetitions="$repeats" --benchmark_enable_random_interleaving=true \
  --benchmark_format=json --benchmark_out="$work/battle.json" >/dev/null 2>&1
python3 - "$work/battle.json" <<'PY'
import json, math, statistics, sys
runs = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type") == "iteration":
        runs.setdefault(b["run_name"], []).append(b["real_time"])
m = {name: statistics.median(times) for name, times in runs.items()}
for n in ("200", "2000"):
    game, ref = m[f"BM_BattleFrame/{n}"], m[f"BM_ReferenceDispatch/{n}"]
    print(f"  {n} stacks: {game:.1f} us, reference {ref:.1f} us, ratio {game / ref:.2f}")
growth = math.log(m["BM_BattleFrame/2000"] / m["BM_BattleFrame/200"]) / math.log(10)
print(f"  growth exponent {growth:.2f}")
PY

for name in BM_BusyFieldFrame BM_HudFrameWithGodrays; do
  echo "$name (load $(load)):"
  "$build/bench/bench_frame" --benchmark_filter="^$name" --benchmark_repetitions="$repeats" \
    --benchmark_format=json --benchmark_out="$work/frame.json" >/dev/null 2>&1
  python3 - "$work/frame.json" <<'PY'
import json, statistics, sys
rows = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("run_type") == "iteration"]
med = lambda key: statistics.median(b[key] for b in rows)
print(f"  frame p50 {med('frame_p50_ms'):.2f} ms, p95 {med('frame_p95_ms'):.2f} ms; "
      f"reference p50 {med('reference_p50_ms'):.2f} ms, p95 {med('reference_p95_ms'):.2f} ms; "
      f"ratio of p95s {med('ratio_p95'):.2f} (medians of {len(rows)} runs)")
PY
done

echo "saved writes (load $(load)):"
"$build/bench/bench_prefs" --benchmark_filter=BM_PrefsSlowestWrite --benchmark_format=json \
  --benchmark_out="$work/prefs.json" >/dev/null 2>&1
python3 - "$work/prefs.json" <<'PY'
import json, statistics, sys
rows = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("run_type") == "iteration"]
keys = [k for k in rows[0] if k.endswith("_us") or k.endswith("_ms")]
print("  " + ", ".join(f"{k} {statistics.median(b[k] for b in rows):.3g}" for k in keys) + f" (medians of {len(rows)} runs)")
PY

echo "window, busy field (load $(load)):"
for ((i = 0; i < repeats; ++i)); do "$root/tools/frame_stats.sh" 1800 | tail -n 1; done >"$work/window.txt"
python3 - "$work/window.txt" <<'PY'
import re, statistics, sys
p95 = [float(re.search(r"frame median [\d.]+ ms p95 ([\d.]+)", line).group(1)) for line in open(sys.argv[1])]
p50 = [float(re.search(r"frame median ([\d.]+)", line).group(1)) for line in open(sys.argv[1])]
print(f"  frame p50 {statistics.median(p50):.2f} ms, p95 {statistics.median(p95):.2f} ms (medians of {len(p95)} runs)")
PY
echo "done (load $(load))"
