#!/usr/bin/env bash
# Soak test, not part of ./check: a long headless run of the whole game and a long window run
# under SDL's dummy drivers, both played by the greedy bot on a fresh save, each reporting its
# resident memory (RSS) after the first level and at the end, and its peak. Memory that grows
# with the levels played shows as an end well above the start.
#
#   tools/soak.sh [HEADLESS_LEVELS] [WINDOW_MINUTES]    defaults: 2000 levels, 60 minutes
#
# The window run follows real time at 60 frames a second (a level takes about a minute), so it
# is bounded by minutes. A count of 0 skips that run. Plays the Release build of ./play (built
# here if missing), or the program CF_SOAK_GAME names.
set -euo pipefail
cd "$(dirname "$0")/.."

levels=${1:-2000}
minutes=${2:-60}
for value in "$levels" "$minutes"; do
  case $value in ''|*[!0-9]*) echo "soak.sh: counts must be whole numbers, not '$value'" >&2; exit 2 ;; esac
done

game=${CF_SOAK_GAME:-}
if [ -z "$game" ]; then
  ./tools/install-deps.sh >&2
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCF_WERROR=OFF -DCF_BUILD_TESTS=OFF \
    -DCF_BUILD_BENCH=OFF >/dev/null
  cmake --build build/release -j "$(nproc)" --target cellfront >/dev/null
  game=build/release/cellfront
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || true; }

# Samples the RSS of process $1 every 2 s until it ends; the start is the first sample after a
# line matching $3 shows in file $2 (the first level's end). Prints the figures and returns the
# process's exit status.
watch() {
  local pid=$1 file=$2 pattern=$3 start='' last='' peak=0 rss
  while kill -0 "$pid" 2>/dev/null; do
    rss=$(rss_kb "$pid")
    if [ -n "$rss" ]; then
      last=$rss
      [ "$rss" -gt "$peak" ] && peak=$rss
      [ -z "$start" ] && grep -q "$pattern" "$file" 2>/dev/null && start=$rss
    fi
    sleep 2
  done
  local status=0
  wait "$pid" || status=$?
  echo "  RSS after the first level: $((${start:-0} / 1024)) MB, at the end: $((${last:-0} / 1024)) MB, peak: $((peak / 1024)) MB"
  return $status
}

if [ "$levels" -gt 0 ]; then
  echo "== headless: $levels levels of the whole game"
  began=$SECONDS
  "$game" --headless --bot greedy --levels "$levels" --seed 1 --prefs "$work/headless.db" >"$work/headless.out" 2>"$work/headless.log" &
  watch $! "$work/headless.out" '^level ' || { tail -n 20 "$work/headless.log" >&2; exit 1; }
  echo "  $(grep -c '^level ' "$work/headless.out") levels in $((SECONDS - began)) s; last: $(tail -n 1 "$work/headless.out")"
fi

if [ "$minutes" -gt 0 ]; then
  echo "== window (dummy driver): $minutes minutes of the whole game"
  "$game" --bot greedy --seed 1 --frames $((minutes * 60 * 60)) --prefs "$work/window.db" \
    --event-log "$work/window.jsonl" >"$work/window.out" 2>"$work/window.log" &
  watch $! "$work/window.jsonl" '"level_completed"' || { tail -n 20 "$work/window.log" >&2; exit 1; }
  echo "  $(grep -c '"level_completed"' "$work/window.jsonl") levels played"
fi
