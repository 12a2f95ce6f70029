#!/usr/bin/env bash
# Regenerates docs/balance.md: every level played by the greedy and the casual bot with the seeds
# 1 to 5 at the default tuning (a Release build of cellfront, headless). Each battle's result line is printed
# as it ends; the game's log goes to build/balance.log.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCF_WERROR=OFF -DCF_BUILD_TESTS=OFF -DCF_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build/release" -j "$(nproc)" --target cellfront >/dev/null
# The program keeps the hand-written sections after the table (from the first "## " heading on).
"$root/build/release/cellfront" --content "$root/content" --headless \
  --balance-report "$root/docs/balance.md" 2>"$root/build/balance.log"
