#!/usr/bin/env bash
# Builds the libFuzzer targets of the parsers of outside input (tests/fuzz, clang-16 with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs each for SECONDS (default 300),
# starting from its seed corpus in tests/fuzz/corpus/<target>/.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]    e.g. tools/fuzz.sh 3600 fuzz_content_json
#
# What the fuzzers find beyond the seeds goes to build/fuzz/corpus/<target>/, a crash or a hang
# to build/fuzz/findings/<target>/; the run then fails. Replay one with
# build/fuzz/<target> build/fuzz/findings/<target>/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-300}
shift || true
case $seconds in
  ''|*[!0-9]*) echo "fuzz.sh: SECONDS must be a whole number, not '$seconds'" >&2; exit 2 ;;
esac

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S tests/fuzz -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 "${launcher[@]}" >/dev/null
cmake --build build/fuzz -j "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in tests/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
failed=0
for target in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$target findings=build/fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  echo "== $target, $seconds s"
  # New inputs go to the first corpus folder, so the seeds in the repository stay as they are.
  # The parsers' own log lines (stderr) are closed; libFuzzer's report goes to the log.
  log=build/fuzz/findings/$target.log
  if "build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
       -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="$findings/" \
       "$corpus" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
    grep -E '^Done|stat::number_of_executed_units|stat::new_units_added' "$log" || true
  else
    tail -n 60 "$log" >&2
    echo "== $target found a fault: see $findings/ and $log" >&2
    failed=1
  fi
done
exit $failed
